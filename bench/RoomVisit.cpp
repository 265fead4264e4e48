/*
 * Measures resident memory by starting this program again and reading numbers from the child's
 * output. The child's side walks from the selection scene into each chosen room and back, and
 * prints one figure per round; the parent's side collects them. Both rely on the same format:
 * whole kilobytes, one per line, and exit status 0 for success.
 */
#include "bench/RoomVisit.h"

#include "bench/ChildProcess.h"
#include "bench/PackFiles.h"
#include "engine/assets/AssetRoot.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "host/RecordingHostBridge.h"
#include "scenes/SceneRegistry.h"
#include "scenes/rooms/RoomTable.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace bench {
namespace {

using namespace engine;

constexpr int kFramesInRoom = 60;
constexpr int kFramesBackInSelection = 90;

void replaceAndSettle(HeadlessRuntime& runtime, std::unique_ptr<Scene> transition, int frames) {
    Director::getInstance()->replaceScene(std::move(transition));
    runtime.runFrames(frames);
}

// Reads the figure from a line such as "VmRSS: 51200 kB", and gives -1 when there is no such line.
double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = -1;
    while (status >> key) {
        if (key == "VmRSS:") status >> kilobytes;
        status.ignore(256, '\n');
    }
    return kilobytes;
}

}  // namespace

// Takes kEveryRoom, one room's class name, or kRounds followed by a number. atoi makes 0 of a
// missing number, which returns 2, as an unknown room does.
int visitAndPrintResidentKilobytes(const std::string& what) {
    const bool inRounds = what.starts_with(kRounds);
    const int rounds = inRounds ? std::atoi(what.c_str() + std::string_view(kRounds).size()) : 1;
    std::vector<std::string> rooms;
    for (const RoomEntry& room : roomTable())
        if (inRounds || what == kEveryRoom || room.className == what) rooms.emplace_back(room.className);
    if (rooms.empty() || rounds < 1) return 2;
    setAssetRoot(packDirectory());
    auto host = std::make_unique<RecordingHostBridge>();
    host->setInterstitialClosed(true);
    setHostBridge(std::move(host));
    {
        // The inner block ends the runtime before the host bridge is taken away below.
        HeadlessRuntime runtime;
        Director::getInstance()->runWithScene(createSceneByName("SelectionScene"));
        runtime.runFrames(kFramesBackInSelection);
        for (int round = 0; round < rounds; ++round) {
            for (const std::string& room : rooms) {
                replaceAndSettle(runtime, TransitionProgressHorizontal::create(0.5f, createSceneByName(room)),
                                 kFramesInRoom);
                replaceAndSettle(runtime, TransitionFade::create(1.0f, createSceneByName("SelectionScene")),
                                 kFramesBackInSelection);
            }
            // Measured back in the selection scene, after the last room has been left, so that
            // rounds are compared in the same state.
            std::printf("%.0f\n", residentKilobytes());
        }
    }
    setHostBridge(nullptr);
    return 0;
}

std::vector<double> residentKilobytesAfterVisits(const std::string& what) {
    FILE* child = startThisProgram(kVisitOption + what);
    if (!child) return {};
    std::vector<double> figures;
    double kilobytes = 0;
    while (std::fscanf(child, "%lf", &kilobytes) == 1) figures.push_back(kilobytes);
    // A failed child discards the figures already read, so a visit that broke off is not taken for
    // a complete one.
    if (pclose(child) != 0) return {};
    return figures;
}

double residentKilobytesAfterVisit(const std::string& what) {
    const std::vector<double> figures = residentKilobytesAfterVisits(what);
    // Several figures come from a request for rounds, which has no single answer here.
    return figures.size() == 1 ? figures.front() : -1;
}

}  // namespace bench
