#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace engine {

Scene::Scene() : Scene(WithoutArena{}) { arena_ = SceneArena::open(); }

Scene::Scene(WithoutArena) {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
}

// Its nodes are destroyed after this (by ~Node): they give their memory back to the closed
// arena, whose blocks go as they empty.
Scene::~Scene() { SceneArena::close(arena_); }

Layer::Layer() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
}

bool Layer::init() { return true; }

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled && !keyboardListener_) {
        auto listener = std::make_unique<EventListenerKeyboard>();
        listener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
        listener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
        keyboardListener_ = dispatcher.addEventListenerWithSceneGraphPriority(std::move(listener), this);
    } else if (!enabled && keyboardListener_) {
        dispatcher.removeEventListener(keyboardListener_);
        keyboardListener_ = nullptr;
    }
}

}  // namespace engine
