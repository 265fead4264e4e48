// A frame-time probe over the rooms' playthrough replays (tests/replays): each replay is
// played headless as the game binary plays it, from its first scene, and every frame is
// timed from its start to the end of its draw by the software renderer (input, update and
// draw). Frames run back to back, except while pictures decode on worker threads: then
// they keep the game's pace of 60 a second, as in play. A frame is put down to what was on screen after it: a scene by
// class name, or the transition running towards one. A scene change is a frame that built
// the next scene (a replace is pending after it) or swapped scenes. The first frame, which
// waits for the first scene's pictures, belongs to the start-up and is shown on its own.
//
// Each replay runs in a fresh child process (`tidy_bench --frame-probe=NAME`, which prints
// one line per frame), since the game's application is launched once per process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

inline constexpr const char* kFrameProbeOption = "--frame-probe";

struct ProbeReplay {
    const char* name;   // NAME.replay in the replay folder
    const char* scene;  // the scene it starts in
};
const std::vector<ProbeReplay>& probeReplays();

enum class FrameKind { Play, SceneChange, First };

struct FrameTime {
    uint64_t frame;
    std::string shown;  // the scene, or "fade to NAME" / "progress-horizontal to NAME"
    FrameKind kind;
    double seconds;
};

// The child's side: plays the replay and prints its frames; returns the exit status.
int probeAndPrintFrames(const std::string& replayName);
// Runs the child for one replay; empty if it failed.
std::vector<FrameTime> probeFramesInChild(const std::string& replayName);

// Every replay `runs` times, the runs of all replays interleaved; each frame's time is the
// median of its runs (the replays are deterministic: frame N of each run is the same frame).
std::vector<std::vector<FrameTime>> probeEveryReplay(int runs);

// The probe as a report: the busiest frame of each scene of each replay, the busiest
// scene change and the first frame. Returns the exit status.
int printBusiestFrames(int runs);

}  // namespace bench
