// Scene: the root of what is on screen. Layer: a full-screen node that scenes are built
// from, with two-phase creation (construct, then init()).
//
// A scene opens an arena as it is made (SceneArena.h): what is made after it, its layer and
// everything the layer builds, comes from that arena until a newer scene is made.
#pragma once

#include "engine/runtime/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }

    // The scene itself comes from the general heap: its arena opens only once it exists.
    static void* operator new(std::size_t bytes) { return ::operator new(bytes); }
    static void operator delete(void* scene) noexcept { ::operator delete(scene); }

protected:
    // For a scene that only shows others (a transition): what is made while it runs
    // belongs to them and comes from their arenas.
    struct WithoutArena {};
    explicit Scene(WithoutArena);

private:
    SceneArena* arena_ = nullptr;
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
