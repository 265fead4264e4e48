/*
 * Measures frame times across two processes. The parent starts this program again for each replay;
 * the child plays it while FramePrinter prints a line per frame. The parent reads those lines
 * back, takes medians over the runs and sums them up by what was shown. The line format printed in
 * onFrame and the one scanned in probeFramesInChild must change together.
 */
#include "bench/FrameProbe.h"

#include "app/NativeEntry.h"
#include "bench/ChildProcess.h"
#include "bench/PackFiles.h"
#include "engine/assets/AssetRoot.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FileBytes.h"
#include "engine/platform/headless/ReplayDriver.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "host/HostMethod.h"
#include "host/RecordingHostBridge.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <map>
#include <set>
#include <thread>

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// A frame must take longer than this to count as over budget. The report's "over 4 ms" is fixed
// text and has to follow a change here.
constexpr double kBusyFrameSeconds = 4e-3;

// On failure the string alternative holds a message ready to print, not replay text.
std::variant<std::vector<ReplayCommand>, std::string> loadReplay(const std::string& path) {
    auto text = readFileBytes(path, kMaxReplayFileBytes);
    if (auto* error = std::get_if<FileReadError>(&text)) return path + ": " + error->reason;
    std::set<std::string, std::less<>> methods;
    for (const HostMethodInfo& info : kHostMethods) methods.emplace(info.name);
    auto parsed = parseReplay(std::get<std::string>(text), path, methods);
    if (auto* error = std::get_if<ReplayError>(&parsed)) return error->message;
    return std::get<std::vector<ReplayCommand>>(std::move(parsed));
}

// The "-" keeps the last field of a printed line from being empty, because the parent's scan needs
// at least one character there.
std::string shownScene() {
    const Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return "-";
    if (const auto* transition = dynamic_cast<const TransitionScene*>(running))
        return std::string(transition->getKind()) + " to " + transition->getName();
    return running->getName();
}

// Times each frame of the runtime and prints it: "FRAME CHANGE MICROSECONDS SHOWN".
class FramePrinter {
public:
    // The observer captures this object, so the printer must stay in place while the runtime plays
    // frames.
    explicit FramePrinter(HeadlessRuntime& runtime) : runtime_(runtime) {
        runtime.setFrameObserver([this] { onFrame(); });
    }
    void start() {
        previous_ = Director::getInstance()->getRunningScene();
        last_ = Clock::now();
    }

private:
    // The measured span runs from the end of the previous call to the end of this render. Printing
    // and sleeping come after the clock is read and before last_ is set again, so they count
    // towards no frame.
    void onFrame() {
        runtime_.render();
        const Clock::time_point now = Clock::now();
        Director* director = Director::getInstance();
        const Scene* running = director->getRunningScene();
        // One replacement can mark two frames: the one that leaves a scene pending, and the next,
        // when the running scene differs from previous_.
        const bool change = running != previous_ || director->hasPendingScene();
        // The first frame keeps its own kind even if the scene also changed in it.
        const FrameKind kind = director->getFrame() == 1 ? FrameKind::First
                               : change                  ? FrameKind::SceneChange
                                                         : FrameKind::Play;
        // The kind travels as its enum number, so frame 1 may read "1 2 15300.0 MainScene". Parent
        // and child are the same program, which keeps the numbers in agreement.
        std::printf("%" PRIu64 " %d %.1f %s\n", director->getFrame(), static_cast<int>(kind),
                    std::chrono::duration<double, std::micro>(now - last_).count(), shownScene().c_str());
        previous_ = running;
        // While pictures decode beside the frames, the frames keep the game's real pace, so
        // that the decoders get the time they get in play; otherwise they run back to back.
        if (director->getTextureCache().isDecoding())
            std::this_thread::sleep_until(last_ + std::chrono::duration<double>(director->getAnimationInterval()));
        last_ = Clock::now();
    }

    HeadlessRuntime& runtime_;
    const Scene* previous_ = nullptr;
    Clock::time_point last_;
};

const ProbeReplay* findReplay(const std::string& name) {
    for (const ProbeReplay& replay : probeReplays())
        if (replay.name == name) return &replay;
    return nullptr;
}

// Needs at least one run. The first run decides the number of frames, their scenes and their
// kinds; a shorter run simply adds no time to the frames it lacks, and extra frames of a longer
// one are dropped.
std::vector<FrameTime> medianOfRuns(const std::vector<std::vector<FrameTime>>& runs) {
    std::vector<FrameTime> frames = runs.front();
    for (size_t i = 0; i < frames.size(); ++i) {
        std::vector<double> seconds;
        for (const auto& run : runs)
            if (i < run.size()) seconds.push_back(run[i].seconds);
        std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
        // Times of 5, 9 and 6 ms give 6 ms. With an even number of runs this is the upper of the
        // two middle values.
        frames[i].seconds = seconds[seconds.size() / 2];
    }
    return frames;
}

struct Busiest {
    FrameTime frame{};
    int frames = 0;
    int overBudget = 0;
};

void printBusiest(const char* what, const Busiest& busiest) {
    std::printf("  %-40s %7.2f ms at frame %-5" PRIu64 " %5d frames, %4d over 4 ms\n", what,
                busiest.frame.seconds * 1e3, busiest.frame.frame, busiest.frames, busiest.overBudget);
}

// On equal times the earlier frame stays the busiest.
void count(Busiest& busiest, const FrameTime& frame) {
    ++busiest.frames;
    if (frame.seconds > kBusyFrameSeconds) ++busiest.overBudget;
    if (frame.seconds > busiest.frame.seconds) busiest.frame = frame;
}

}  // namespace

// Static, so the pointers from findReplay stay valid. The order matters too: results are matched
// to replays by position.
const std::vector<ProbeReplay>& probeReplays() {
    static const std::vector<ProbeReplay> replays = {
        {"main_menu", "MainScene"},    {"menu_to_room", "MainScene"}, {"bedroom", "BedRoomScene"},
        {"garden", "Garden"},          {"kitchen", "kitchenScene"},   {"laundry", "laundaryScene"},
        {"tvlounge", "TvLoungeScene"}, {"washroom", "washRoomScene"},
    };
    return replays;
}

// Returns 2 if the replay is unknown or cannot be loaded, 1 if it fails while playing, and 0 on
// success. The parent drops the frames on any status but 0.
int probeAndPrintFrames(const std::string& replayName) {
    const ProbeReplay* replay = findReplay(replayName);
    if (!replay) return 2;
    auto commands = loadReplay(std::string(TIDY_REPLAY_DIR) + "/" + replay->name + ".replay");
    if (auto* error = std::get_if<std::string>(&commands)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 2;
    }
    // Screenshots would time the PNG writer; the probe draws every frame anyway.
    std::erase_if(std::get<std::vector<ReplayCommand>>(commands),
                  [](const ReplayCommand& c) { return c.kind == ReplayCommand::Kind::Screenshot; });
    setAssetRoot(packDirectory());
    auto host = std::make_unique<RecordingHostBridge>();
    // The hooks below still need the bridge after its ownership has moved on.
    RecordingHostBridge& recording = *host;
    setHostBridge(std::move(host));
    AudioEngine::instance().setBackend(createSilentAudioBackend());
    bool played = false;
    {
        // This block ends the hooks, the printer and the runtime before the audio backend and the
        // host bridge are taken away.
        HeadlessRuntime runtime;
        launchApplication(replay->scene);
        FramePrinter printer(runtime);
        ReplayHooks hooks;
        hooks.setInterstitialClosed = [&recording](bool closed) { recording.setInterstitialClosed(closed); };
        hooks.setHostMethodMissing = [&recording](const std::string& name) {
            if (auto method = hostMethodByName(name)) recording.setMissing(*method);
        };
        // Started after the launch, so the time spent launching is not charged to the first frame.
        printer.start();
        std::string error;
        played = ReplayDriver(runtime, hooks).run(std::get<std::vector<ReplayCommand>>(commands), replay->name, &error);
        if (!played) std::fprintf(stderr, "%s\n", error.c_str());
    }
    AudioEngine::instance().setBackend(nullptr);
    setHostBridge(nullptr);
    std::fflush(stdout);
    return played ? 0 : 1;
}

std::vector<FrameTime> probeFramesInChild(const std::string& replayName) {
    FILE* child = startThisProgram(std::string(kFrameProbeOption) + "=" + replayName);
    if (!child) return {};
    std::vector<FrameTime> frames;
    uint64_t frame = 0;
    int kind = 0;
    double microseconds = 0;
    char shown[256];
    // Stops at the first line without all four fields. The last one reads to the end of the line,
    // since names such as "fade to Garden" contain spaces, and 255 characters leave room for the
    // terminator.
    while (std::fscanf(child, "%" SCNu64 " %d %lf %255[^\n]", &frame, &kind, &microseconds, shown) == 4)
        frames.push_back({frame, shown, static_cast<FrameKind>(kind), microseconds * 1e-6});
    // Frames read before a failure are thrown away, so a half-played replay never passes for a
    // short one.
    if (pclose(child) != 0) return {};
    return frames;
}

// Plays every replay once before starting the next round, so a slow spell of the machine is spread
// over several replays instead of spoiling all runs of one. Expects at least one run.
std::vector<std::vector<FrameTime>> probeEveryReplay(int runs) {
    const std::vector<ProbeReplay>& replays = probeReplays();
    std::vector<std::vector<std::vector<FrameTime>>> timed(replays.size());
    for (int run = 0; run < runs; ++run)
        for (size_t i = 0; i < replays.size(); ++i) {
            auto frames = probeFramesInChild(replays[i].name);
            // One failed replay empties the whole result, which callers take as the sign of
            // failure.
            if (frames.empty()) return {};
            timed[i].push_back(std::move(frames));
        }
    std::vector<std::vector<FrameTime>> medians;
    for (const auto& replayRuns : timed) medians.push_back(medianOfRuns(replayRuns));
    return medians;
}

int printBusiestFrames(int runs) {
    const auto replays = probeEveryReplay(runs);
    if (replays.empty()) {
        std::fprintf(stderr, "a replay could not be played\n");
        return 1;
    }
    std::printf("Busiest frames (input, update and software draw; the median of %d interleaved runs):\n", runs);
    for (size_t i = 0; i < replays.size(); ++i) {
        std::printf("%s.replay\n", probeReplays()[i].name);
        std::map<std::string, Busiest> byScene;
        Busiest changes, first;
        for (const FrameTime& frame : replays[i]) {
            const FrameKind kind = frame.kind;
            // Frames within a running transition are of kind Play and get a row of their own, such
            // as "fade to Garden"; only the frames that build or swap scenes go to the changes.
            count(kind == FrameKind::First         ? first
                  : kind == FrameKind::SceneChange ? changes
                                                   : byScene[frame.shown],
                  frame);
        }
        for (const auto& [shown, busiest] : byScene) printBusiest(shown.c_str(), busiest);
        if (changes.frames) printBusiest("scene changes", changes);
        printBusiest("the first frame", first);
    }
    return 0;
}

}  // namespace bench
