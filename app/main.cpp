#include "app/CommandLine.h"

#include <cstdio>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "tidyhouse: %s\n%s", error->message.c_str(), commandLineUsage());
        return 2;
    }
    std::fputs(commandLineUsage(), stdout);
    return 0;
}
