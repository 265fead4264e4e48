// The window runtime on SDL's dummy video driver: a real window and software renderer
// without a display. Skipped where no video driver starts.
#include "engine/platform/sdl/WindowRuntime.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "platform/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace engine;
using namespace sdl_events;

namespace {

// An application that, like the game's, stops and starts the animation.
class ProbeApplication final : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    // Stopping the animation is what makes the ticks cease, which the lifecycle test counts.
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    std::vector<std::string> calls;
};

// A layer that records the touches and keys that reach it (design points) and the dt of
// every tick.
class ProbeLayer final : public Layer {
public:
    // The listener answers true so that the layer takes the touch and hears how it goes on. It is
    // tied to this layer, whose pointer the lambdas hold.
    bool init() override {
        auto touches = std::make_unique<EventListenerTouchOneByOne>();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { record("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { record("ended", t); };
        touches->onTouchCancelled = [this](Touch* t, Event*) { record("cancelled", t); };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(touches), this);
        setKeyboardEnabled(true);
        scheduleUpdate();
        return true;
    }
    // Only releases are recorded, so a key press leaves no trace in the expected lists.
    void onKeyReleased(KeyCode key, Event*) override { events.push_back("released " + keyName(key)); }
    void update(float dt) override { ticks.push_back(dt); }

    std::vector<std::string> events;
    std::vector<float> ticks;

private:
    // %.0f rounds to whole points, unlike describe(), which cuts. snprintf keeps the text within
    // the 64 bytes.
    void record(const char* what, Touch* touch) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %d %.0f,%.0f", what, touch->getId(), touch->getLocation().x,
                      touch->getLocation().y);
        events.emplace_back(text);
    }
};

class WindowRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint must be set before the runtime starts SDL's video, which reads it then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        runtime_ = std::make_unique<WindowRuntime>();
        // Skipping in SetUp also keeps the test body from running, so the tests can count on a
        // ready runtime.
        if (!runtime_->isReady()) GTEST_SKIP() << runtime_->error();
    }
    void TearDown() override { runtime_.reset(); }

    // What the game's launch does: the view through the factory, the 960 × 640 design
    // space, a first scene.
    void launch(ResolutionPolicy fit = ResolutionPolicy::ExactFit) {
        Director* director = Director::getInstance();
        // The window comes into being with the view, so the runtime has to exist before this and
        // the window is checked only after it.
        director->setOpenGLView(View::create("Tidy House"));
        ASSERT_NE(runtime_->window(), nullptr);
        director->getOpenGLView()->setDesignResolutionSize(960, 640, fit);
        director->getOpenGLView()->setBarColor(kBars);
        auto scene = Scene::create();
        auto layer = std::make_unique<ProbeLayer>();
        // Called by hand because the layer is built with make_unique, which runs the constructor
        // and nothing more.
        layer->init();
        // The scene takes over the layer and the plain pointer is kept for the checks, so probe is
        // good only as long as the scene lives.
        probe = scene->addChild(std::move(layer));
        director->runWithScene(std::move(scene));
        // Runs one frame so that the scene is on stage before a test sends it anything. This frame
        // counts among the ticks.
        frame();
    }
    // False means that the loop should end.
    bool frame() { return runtime_->runFrame(); }
    // SDL copies the event into its queue, so the address of a parameter is enough. Nothing
    // happens until the next frame().
    void push(SDL_Event event) { SDL_PushEvent(&event); }
    void pushWindowEvent(Uint8 event) { push(windowEvent(runtime_->window()->id(), event)); }

    WindowRuntime& runtime() { return *runtime_; }
    ProbeLayer* probe = nullptr;
    // Different from the scene's black background, so a pixel tells a bar from the picture.
    static constexpr Color3B kBars{0x6b, 0x4a, 0x5a};

    // The window's pixel at (x, y) as drawn by the last frame.
    Color3B pixelAt(int x, int y) {
        SDL_Renderer* renderer = SDL_GetRenderer(runtime_->window()->sdl());
        Uint8 rgba[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine; 4 is the
        // row length in bytes for a single pixel.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2]};
    }

private:
    std::unique_ptr<WindowRuntime> runtime_;
};

}  // namespace

TEST_F(WindowRuntimeTest, TheViewFactoryMakesAResizableWindowTitledByTheViewName) {
    launch();
    SdlWindow* window = runtime().window();
    EXPECT_STREQ(SDL_GetWindowTitle(window->sdl()), "Tidy House");
    EXPECT_TRUE(SDL_GetWindowFlags(window->sdl()) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(window->pointSize(), Size(960, 640));
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), Size(960, 640));
    // Output size and pixel size are both in pixels, which on a dense display can be more than the
    // window's points.
    EXPECT_EQ(window->renderer().getOutputSize(), window->pixelSize());
}

TEST_F(WindowRuntimeTest, AfterAResizeTheDesignSpaceStillFillsTheWindow) {
    launch();
    SdlWindow* window = runtime().window();
    SDL_SetWindowSize(window->sdl(), 1200, 500);
    // Lets the runtime take in the new size before touches are sent that depend on it.
    frame();
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), Size(1200, 500));
    EXPECT_EQ(window->renderer().getOutputSize(), Size(1200, 500));

    // The window's centre and corners are the design space's, stretched (y up).
    push(mouseDown(600, 250));
    push(mouseMove(1200, 0));
    push(mouseUp(0, 500));
    push(finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f));
    frame();
    // Each axis is stretched on its own and y is flipped: 600 × 960 / 1200 = 480, and 640 − 250 ×
    // 640 / 500 = 320. The finger at 0.25,0.75 lands at 240 across and 640 × (1 − 0.75) = 160 up.
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"began 0 480,320", "moved 0 960,640", "ended 0 0,0", "began 1 240,160"}));
}

TEST_F(WindowRuntimeTest, KeysReachTheScene) {
    launch();
    push(key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    push(key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    // A release with no press before it still reaches the scene.
    push(key(SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q));
    frame();
    EXPECT_EQ(probe->events, (std::vector<std::string>{"released Back", "released Q"}));
}

TEST_F(WindowRuntimeTest, LeavingTheWindowIsOneBackgroundAndComingBackOneForegroundWithAZeroDt) {
    ProbeApplication app;
    launch();
    frame();
    frame();
    // Still held when the window is left. Window y runs down and design y up, so 100 from the top
    // is 640 − 100 = 540.
    push(mouseDown(100, 100));
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    frame();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
    // The press was cut off by leaving: the scene hears it cancelled.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"began 0 100,540", "cancelled 0 100,540"}));

    const size_t ticksBefore = probe->ticks.size();
    frame();
    frame();
    EXPECT_EQ(probe->ticks.size(), ticksBefore) << "no ticks in the background";

    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    // Exactly one tick for the frame that comes back, and its dt is zero: the time spent away must
    // not reach the scene as one big step.
    ASSERT_EQ(probe->ticks.size(), ticksBefore + 1);
    EXPECT_EQ(probe->ticks.back(), 0.0f);
}

TEST_F(WindowRuntimeTest, TicksAdvanceByTheMeasuredTimeWithinTheCap) {
    launch();
    for (int i = 0; i < 5; ++i) frame();
    SDL_Delay(300);  // a stall
    frame();
    // Must be an ASSERT: back() below needs a tick to look at.
    ASSERT_GE(probe->ticks.size(), 6u);
    // Skips the first tick, which has no earlier frame of the scene to measure from, and the last,
    // which is checked against the cap below.
    for (size_t i = 1; i + 1 < probe->ticks.size(); ++i) EXPECT_GT(probe->ticks[i], 0.0f) << i;
    EXPECT_EQ(probe->ticks.back(), FrameClock::kMaxDelta);
}

TEST_F(WindowRuntimeTest, QuitEndsTheLoop) {
    launch();
    EXPECT_TRUE(frame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(frame());
}

TEST_F(WindowRuntimeTest, LetterboxedThePictureKeepsItsProportionsBetweenBarsThatTakeNoTouch) {
    launch(ResolutionPolicy::Letterbox);
    // The scale is the smaller of 1200 / 960 = 1.25 and 500 / 640 = 0.78125. That makes the
    // picture 750 wide and leaves (1200 − 750) / 2 = 225 on each side.
    SDL_SetWindowSize(runtime().window()->sdl(), 1200, 500);  // a 750 × 500 picture from x = 225
    frame();
    EXPECT_EQ(pixelAt(100, 250), kBars);
    EXPECT_EQ(pixelAt(1100, 250), kBars);
    EXPECT_EQ(pixelAt(600, 250), (Color3B{0, 0, 0})) << "the scene's own background";

    push(mouseDown(100, 250));  // in the left bar: nothing, to the button's release
    push(mouseMove(600, 250));
    push(mouseUp(600, 250));
    push(mouseDown(600, 250));
    push(mouseMove(975, 0));
    push(mouseUp(1150, 250));  // followed into the bar
    frame();
    // The bar is taken off before scaling: (600 − 225) / 0.78125 = 480 and (975 − 225) / 0.78125 =
    // 960. A touch begun in the picture isn't clamped when it leaves it: (1150 − 225) / 0.78125 =
    // 1184, beyond the design width.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"began 0 480,320", "moved 0 960,640", "ended 0 1184,320"}));
}

TEST_F(WindowRuntimeTest, F11TogglesFullScreenUnheardByTheGameAndTouchesStillLandOnTheDesignSpace) {
    launch();
    SdlWindow* window = runtime().window();
    push(key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11));
    push(key(SDL_KEYUP, SDLK_F11, SDL_SCANCODE_F11));
    frame();
    ASSERT_TRUE(window->isFullscreen());
    // A second frame, so that the size that came with the switch has been taken in before it is
    // compared.
    frame();
    const Size full = window->pointSize();
    EXPECT_NE(full, Size(960, 640)) << "the screen, not the window";
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), full);
    EXPECT_EQ(window->renderer().getOutputSize(), window->pixelSize());

    // The centre and the far corner of the screen, whatever its size.
    push(mouseDown(static_cast<int>(full.width / 2), static_cast<int>(full.height / 2)));
    push(mouseUp(static_cast<int>(full.width), 0));
    frame();
    EXPECT_EQ(probe->events, (std::vector<std::string>{"began 0 480,320", "ended 0 960,640"}));

    push(key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11));
    push(key(SDL_KEYUP, SDLK_F11, SDL_SCANCODE_F11));
    frame();
    frame();
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), window->pointSize());
    // The same two touch entries as before. The layer records key releases, so an F11 passed on
    // would have added one.
    EXPECT_EQ(probe->events.size(), 2u) << "F11 is not the game's key";
}

TEST(WindowRuntimeMode, AFullScreenRuntimeOpensItsWindowFullScreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Made without the fixture, whose runtime opens in the default mode.
    WindowRuntime runtime(WindowMode::Fullscreen);
    if (!runtime.isReady()) GTEST_SKIP() << runtime.error();
    Director::getInstance()->setOpenGLView(View::create("Tidy House"));
    ASSERT_NE(runtime.window(), nullptr);
    EXPECT_TRUE(runtime.window()->isFullscreen());
}
