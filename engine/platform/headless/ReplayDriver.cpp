/*
 * Carries out parsed replay commands in file order, as runtime calls for input, time, screenshots
 * and dumps, and as hook calls for the host and the app's lifecycle. run stops at the first
 * command that execute reports as failed and puts its place in the file before the reason. Game
 * time advances only through runFrames, so host, screenshot and dump commands run no frame and act
 * on the state the earlier commands left.
 */
#include "engine/platform/headless/ReplayDriver.h"

namespace engine {

bool ReplayDriver::run(const std::vector<ReplayCommand>& commands, const std::string& fileName, std::string* error) {
    for (const ReplayCommand& command : commands) {
        std::string why;
        // Only a screenshot can fail; what earlier commands did is not undone.
        if (!execute(command, &why)) {
            if (error) *error = fileName + ":" + std::to_string(command.line) + ": " + why;
            return false;
        }
    }
    return true;
}

bool ReplayDriver::execute(const ReplayCommand& c, std::string* error) {
    using Kind = ReplayCommand::Kind;
    // Calling an empty std::function throws, so a hook the application left unset is skipped and
    // the command still succeeds.
    auto call = [](const auto& hook, auto&&... args) {
        if (hook) hook(std::forward<decltype(args)>(args)...);
    };
    switch (c.kind) {
        case Kind::Down:
            runtime_.touchBegan(c.from);
            runtime_.runFrames(1);
            break;
        case Kind::Move:
            runtime_.touchMoved(c.from);
            runtime_.runFrames(1);
            break;
        case Kind::Up:
            runtime_.touchEnded(c.from);
            runtime_.runFrames(1);
            break;
        case Kind::Cancel:
            runtime_.touchCancelled(c.from);
            runtime_.runFrames(1);
            break;
        case Kind::Drag:
            runtime_.touchBegan(c.from);
            runtime_.runFrames(1);
            // Counting from 1 avoids repeating the down point and makes the last t exactly 1: four
            // steps from x 0 to x 100 move to 25, 50, 75 and 100. A count of 0 skips the loop, and
            // with it the division.
            for (int i = 1; i <= c.count; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(c.count);
                runtime_.touchMoved(c.from + (c.to - c.from) * t);
                runtime_.runFrames(1);
            }
            runtime_.touchEnded(c.to);
            runtime_.runFrames(1);
            break;
        case Kind::Rub:
            for (int k = 0; k < c.count; ++k) {
                runtime_.touchMoved(c.from + rubOffset(k, c.radius));
                runtime_.runFrames(1);
            }
            break;
        case Kind::Key:
            // Both halves arrive before the one frame, whereas keydown followed by keyup runs a
            // frame after each.
            runtime_.keyPressed(c.key);
            runtime_.keyReleased(c.key);
            runtime_.runFrames(1);
            break;
        case Kind::KeyDown:
            runtime_.keyPressed(c.key);
            runtime_.runFrames(1);
            break;
        case Kind::KeyUp:
            runtime_.keyReleased(c.key);
            runtime_.runFrames(1);
            break;
        case Kind::Frames: runtime_.runFrames(c.count); break;
        case Kind::HostInterstitialClosed: call(hooks_.setInterstitialClosed, c.flag); break;
        case Kind::HostMissing: call(hooks_.setHostMethodMissing, c.text); break;
        case Kind::Background:
            call(hooks_.enterBackground);
            runtime_.runFrames(1);
            break;
        case Kind::Foreground:
            call(hooks_.enterForeground);
            runtime_.runFrames(1);
            break;
        case Kind::Screenshot: return runtime_.screenshot(c.text, error);
        case Kind::Dump: call(hooks_.print, runtime_.dump()); break;
    }
    return true;
}

}  // namespace engine
