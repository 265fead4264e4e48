/*
 * Plays the game without a window, from an optional replay, and reports through the exit status.
 * The replay is parsed first, then the trace is installed, and the runtime and session live in an
 * inner block that ends before the output is checked. Status 1 means that the first scene could
 * not be built; 2 means a replay that could not be loaded or carried out, or output that could not
 * be written.
 */
#include "app/HeadlessMain.h"

#include "app/GameSession.h"
#include "app/settings/GameSettings.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/headless/ReplayDriver.h"
#include "engine/runtime/Application.h"
#include "host/HostMethod.h"
#include "host/RecordingHostBridge.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

// Writes by length, since a string_view need not end in a null character.
void printLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::variant<std::vector<ReplayCommand>, ReplayError> loadReplay(const std::string& path) {
    auto text = readFileBytes(path, kMaxReplayFileBytes);
    if (auto* error = std::get_if<FileReadError>(&text))
        return ReplayError{path + ": cannot read the replay file: " + error->reason};
    std::set<std::string, std::less<>> methods;
    // The parser gets the host's method names from the same table as the rest of the program, so a
    // method added there is known to replays too.
    for (const HostMethodInfo& info : kHostMethods) methods.emplace(info.name);
    return parseReplay(std::get<std::string>(text), path, methods);
}

void printError(const std::string& message) {
    std::fprintf(stderr, "tidyhouse: %s\n", escapeControlCharacters(message).c_str());
}

void installTrace(bool enabled) {
    if (!enabled) return;
    trace::setWriter(printLine);
    // Warnings go to stderr and stay out of the trace on stdout; errors and other log lines become
    // trace events in sequence with the rest.
    setLogSink([](LogKind kind, std::string_view text) {
        if (kind == LogKind::Warning) {
            std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(text.size()), text.data());
            return;
        }
        trace::event(kind == LogKind::Error ? "error" : "log", text);
    });
}

// The hooks keep a reference to the host, so they must not be used after the session has let go of
// it.
ReplayHooks hooksFor(RecordingHostBridge& host) {
    ReplayHooks hooks;
    hooks.setInterstitialClosed = [&host](bool closed) { host.setInterstitialClosed(closed); };
    hooks.setHostMethodMissing = [&host](const std::string& name) {
        if (auto method = hostMethodByName(name)) host.setMissing(*method);
    };
    hooks.enterBackground = [] { Application::getInstance()->applicationDidEnterBackground(); };
    hooks.enterForeground = [] { Application::getInstance()->applicationWillEnterForeground(); };
    hooks.print = [](const std::string& text) { std::fputs(text.c_str(), stdout); };
    return hooks;
}

}  // namespace

int runHeadless(const CommandLineOptions& options) {
    std::vector<ReplayCommand> commands;
    if (!options.replay.empty()) {
        // Read before anything is started, so a bad replay ends the run without a runtime or a
        // scene.
        auto replay = loadReplay(options.replay);
        if (auto* error = std::get_if<ReplayError>(&replay)) {
            printError(error->message);
            return 2;
        }
        commands = std::get<std::vector<ReplayCommand>>(std::move(replay));
    }
    installTrace(options.trace);

    auto host = std::make_unique<RecordingHostBridge>();
    // Taken before the pointer is moved into the session: the object stays at the same address,
    // and the replay hooks still need its recording-only methods.
    RecordingHostBridge& recording = *host;
    int status = 0;
    {
        // Declared before the session and so destroyed after it, as the session's scenes and host
        // need the runtime until they are gone.
        HeadlessRuntime runtime;
        const GameSession session({.audio = createSilentAudioBackend(),
                                   .host = std::move(host),
                                   .firstScene = options.scene,
                                   .settings = settingsStorageFor(options),
                                   .input = options.input});
        if (!session.isRunning()) {
            printError("the first scene could not be built");
            status = 1;
        } else if (commands.empty()) {
            // Without commands, which includes a replay that holds none, the first scene gets a
            // single frame.
            runtime.runFrames(1);
        } else {
            std::string error;
            // A command fails only when its picture cannot be written: the replay asked for
            // what cannot be done, as with a bad line.
            if (!ReplayDriver(runtime, hooksFor(recording)).run(commands, options.replay, &error)) {
                printError(error);
                status = 2;
            }
        }
    }
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier. Either one replaces the status so far with 2.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        printError(std::string("cannot write the trace to standard output: ") + std::strerror(errno));
        status = 2;
    }
    return status;
}
