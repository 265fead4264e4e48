// The game's application object: the platform runtime tells it when the engine is ready
// and when the app goes to the background and comes back. Exactly one exists; it
// registers itself on construction.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Before the drawing surface is made.
    virtual void initGLContextAttrs() {}
    // The engine is ready: build the view and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
