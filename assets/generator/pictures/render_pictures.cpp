// render_pictures SOURCE_ROOT OUTPUT_ROOT RELATIVE.svg...
//
// Renders every listed SVG under SOURCE_ROOT to the same relative path under
// OUTPUT_ROOT with ".png" in place of ".svg", all in this one process.
#include "ParallelFor.h"
#include "SvgRenderer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCE_ROOT OUTPUT_ROOT RELATIVE.svg...\n", argv[0]);
        return 2;
    }
    const fs::path sourceRoot = argv[1];
    const fs::path outputRoot = argv[2];
    const std::vector<fs::path> sources(argv + 3, argv + argc);

    std::vector<std::string> failures(sources.size());
    pictures::parallelFor(sources.size(), [&](std::size_t index) {
        fs::path output = outputRoot / sources[index];
        output.replace_extension(".png");
        failures[index] = pictures::renderSvgToPng(sourceRoot / sources[index], output);
    });

    int failed = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (failures[i].empty()) continue;
        std::fprintf(stderr, "%s: %s\n", sources[i].c_str(), failures[i].c_str());
        ++failed;
    }
    return failed == 0 ? 0 : 1;
}
