// The game's application object: sets up the view, the frame rate and the design space
// (stretched over the screen, or letterboxed between bars of the house's plum where the
// platform keeps proportions), runs the first scene, and stops and restarts the animation when the app goes to the
// background and comes back (audio is left alone).
#pragma once

#include "engine/runtime/Application.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>

class GameApplication final : public engine::Application {
public:
    using FirstScene = std::function<std::unique_ptr<engine::Scene>()>;

    static constexpr const char* kViewName = "Tidy House";
    static constexpr const char* kMainMenu = "MainScene";
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;
    // The outlines' plum of the house's pictures: calm, and it frames the picture.
    static constexpr engine::Color3B kBarColor{0x6b, 0x4a, 0x5a};

    // The main menu unless a first scene is given (the command line's --scene).
    explicit GameApplication(FirstScene firstScene = nullptr) : firstScene_(std::move(firstScene)) {}

    // Exact fit (the phone's) unless the platform asks, before the launch, for another
    // policy: the window's and the page's letterbox.
    void setDesignFit(engine::ResolutionPolicy fit) { fit_ = fit; }

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Replaces the running scene with a new main menu at the next frame; in the main menu
    // already, the game stays as it is. Where the app cannot be left (a browser page),
    // leaving ends here.
    static void returnToMainMenu();

private:
    FirstScene firstScene_;
    engine::ResolutionPolicy fit_ = engine::ResolutionPolicy::ExactFit;
};
