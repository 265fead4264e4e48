// Scene: the root of what is on screen. Layer: a full-screen node that scenes are built
// from, with two-phase creation (construct, then init()).
#pragma once

#include "engine/runtime/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
};

class Layer : public Node {
public:
    Layer();

    // Builds the layer's content; false when it cannot be built.
    virtual bool init();

    // Key presses and releases reach onKeyPressed / onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    virtual void onKeyPressed(KeyCode, Event*) {}
    virtual void onKeyReleased(KeyCode, Event*) {}

private:
    EventListenerKeyboard* keyboardListener_ = nullptr;
};

}  // namespace engine
