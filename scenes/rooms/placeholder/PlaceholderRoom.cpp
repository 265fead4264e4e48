#include "scenes/rooms/placeholder/PlaceholderRoom.h"

#include "engine/scene/Label.h"
#include "scenes/common/SceneLayer.h"

using namespace engine;

namespace {

class PlaceholderRoom final : public SceneLayer {
public:
    bool init() override {
        if (!beginInit({})) return false;
        auto title = Label::createWithTTF(getName() + " is still being built", "fonts/arial.ttf", 36);
        title->setTextColor({255, 255, 255, 255});
        title->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        addChild(std::move(title));
        nextButton = addSprite("Garden/next-button1.png", {800, 500}, 10, "nextButton");
        createStarParticals();
        return true;
    }
    bool onTouchBegan(Touch* touch, Event*) override {
        returnToSelection(nextButton, touchPoint(touch));
        return true;
    }

private:
    Sprite* nextButton = nullptr;
};

}  // namespace

std::unique_ptr<Scene> createPlaceholderRoom(const std::string& className) {
    auto layer = std::make_unique<PlaceholderRoom>();
    layer->setName(className);  // the room's exit rule goes by the class name
    if (!layer->init()) return nullptr;
    auto scene = Scene::create();
    scene->setName(className);
    scene->addChild(std::move(layer));
    return scene;
}
