// The game in a browser page: the shared SDL screen (SdlScreen) on the page's canvas, and
// a frame loop that runs one frame per animation frame of the browser and hands control
// back to it in between (emscripten_set_main_loop).
//
// The canvas is sized by the page (it fills the window); the view's frame follows it, so
// the design space stays stretched over the whole canvas after any resize or a change to
// full screen. Mouse and touch arrive through the desktop's InputTranslator: the left
// button is touch 0, each finger its own touch, so a second finger never takes over a
// drag. Hiding the tab, or the page covering the game (its turn-the-device card), is the
// application's background; showing it again and uncovering it, its foreground. Browsers start audio only after a
// gesture: the first touch or key resumes the page's audio. F11 switches the page to full screen and back.
//
// The browser clock runs a frame (FrameLoop) at each animation frame that comes at least
// kMinFrameFraction of the animation interval after the last one (so a 120 Hz screen
// still plays 60 frames a second) and advances it by the time measured. The stepped
// clock runs no frame by itself: stepFrames(n) runs n frames of exactly one interval
// each, delivering the input that arrived before the first, as a headless replay does.
#pragma once

#include "engine/platform/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlScreen.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class WebClock { Browser, Stepped };

class WebRuntime final : public Platform {
public:
    static constexpr Size kDefaultCanvasSize{960, 640};
    static constexpr double kMinFrameFraction = 0.75;

    // Starts SDL's video and events, resets the director and installs the view factory.
    explicit WebRuntime(WebClock clock);
    ~WebRuntime() override;

    bool isReady() const { return screen_.isReady(); }
    const std::string& error() const { return screen_.error(); }
    SdlWindow* window() const { return screen_.window(); }
    WebClock clock() const { return clock_; }

    // Called once after the first frame is on the canvas (the page hides its progress).
    void onFirstFrame(std::function<void()> callback) { onFirstFrame_ = std::move(callback); }

    // Hands the frame loop to the browser; returns at once, the page keeps it running.
    void start();
    // The stepped clock's frames; ignored under the browser clock.
    void stepFrames(int count);
    // The frames played so far: ticked and drawn (not those while the game is stopped).
    uint64_t playedFrames() const { return playedFrames_; }
    // The page covers the game (true) or shows it again; covered, the game is away as if
    // the tab were hidden.
    void setCovered(bool covered);

    double now() override;
    bool takeEvents(bool idle) override;
    bool canPresent() const override { return window() != nullptr; }
    bool needsRedraw() const override { return screen_.needsRedraw(); }
    void present() override;
    // The browser paces the frames: nothing waits.
    void waitFor(double) override {}

private:
    static void browserFrame(void* runtime);
    void runBrowserFrame();
    // The tab's visibility and the page's cover together: away while either hides the game.
    void followLifecycle(const std::vector<InputEvent>& heldTouches);

    WebClock clock_;
    bool hidden_ = false;
    bool covered_ = false;
    bool away_ = false;
    double lastFrameBegin_ = 0;
    uint64_t playedFrames_ = 0;
    SdlScreen screen_;
    FrameLoop loop_{true};
    std::function<void()> onFirstFrame_;
};

}  // namespace engine
