#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace engine {

Scene::Scene() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
}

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
