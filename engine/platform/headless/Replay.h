// Replay files: scripted input for the headless runtime, one command a line, '#' starts
// a comment, coordinates in design points.
//
//   down X Y | move X Y | up X Y | cancel X Y     one touch's events
//   drag X1 Y1 X2 Y2 [STEPS]                     down, STEPS moves (default 10) ending at X2 Y2, up
//   rub X Y N [RADIUS]                           N moves round X Y (no down or up): move k goes to
//                                                rubOffset(k, RADIUS) from X Y, eight moves a round
//                                                starting to the right and turning anticlockwise
//                                                (y up); RADIUS 0, the default, keeps all N on X Y
//   key NAME                                     press and release (back, escape, space, enter,
//                                                left, right, up, down, a…z)
//   keydown NAME | keyup NAME                    press or release only, to hold a key down
//   wait SECONDS | frames N                      let time pass at 60 frames a second (SECONDS
//                                                rounded to the nearest frame, a half up)
//   host interstitial-closed true|false          the recording host's answer from now on
//   host missing METHOD                          the host lacks METHOD from now on
//   background | foreground                      the app's lifecycle notifications
//   screenshot FILE.png                          render the current frame to FILE
//   dump                                         print the scene graph
#pragma once

#include "engine/core/Geometry.h"
#include "engine/runtime/EventListener.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct ReplayCommand {
    enum class Kind {
        Down,
        Move,
        Up,
        Cancel,
        Drag,
        Rub,
        Key,
        KeyDown,
        KeyUp,
        Frames,
        HostInterstitialClosed,
        HostMissing,
        Background,
        Foreground,
        Screenshot,
        Dump
    };
    Kind kind = Kind::Dump;
    int line = 0;
    Vec2 from, to;     // touches; drag; rub's centre
    int count = 0;     // frames; drag steps; rub moves
    float radius = 0;  // rub
    KeyCode key = KeyCode::None;
    bool flag = false;  // interstitial-closed
    std::string text;   // host method; screenshot file
};

struct ReplayError {
    std::string message;  // "FILE:LINE: what is wrong"
};

// Longest stretch of time one command may ask for, so a typo cannot hang a run, and the
// longest a whole replay may run (one hour of game time at 60 frames a second).
inline constexpr int kMaxReplayFrames = 60 * 60 * 60;
inline constexpr long kMaxReplayTotalFrames = 60 * 60 * 60;
// A screenshot's file name may not be longer than a path can be.
inline constexpr size_t kMaxScreenshotPathBytes = 4096;
inline constexpr int kMaxDragSteps = 10000;
inline constexpr int kMaxRubMoves = 10000;
// A rub is one finger's circling: a wider one is a broken file.
inline constexpr float kMaxRubRadius = 1000;
// Coordinates beyond this many points from the origin are far outside any screen: a
// broken file, not a gesture.
inline constexpr float kMaxReplayCoordinate = 100000;
// A longer replay file is refused unread.
inline constexpr size_t kMaxReplayFileBytes = 16 * 1024 * 1024;

// `hostMethods` names the methods `host missing` accepts.
std::variant<std::vector<ReplayCommand>, ReplayError> parseReplay(
    std::string_view text, const std::string& fileName, const std::set<std::string, std::less<>>& hostMethods);

std::optional<KeyCode> keyCodeByName(std::string_view name);

// How many frames the command runs.
long framesRunBy(const ReplayCommand& command);
// Where a rub's move `k` goes from its centre: on a circle of `radius`, at 45 degrees times
// `k` from the x axis, anticlockwise; a radius of 0 leaves every move on the centre.
Vec2 rubOffset(int k, float radius);

}  // namespace engine
