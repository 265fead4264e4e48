// The game's application object: sets up the view, the frame rate and the design space,
// runs the first scene, and stops and restarts the animation when the app goes to the
// background and comes back (audio is left alone).
#pragma once

#include "engine/runtime/Application.h"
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

    // The main menu unless a first scene is given (the command line's --scene).
    explicit GameApplication(FirstScene firstScene = nullptr) : firstScene_(std::move(firstScene)) {}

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
};
