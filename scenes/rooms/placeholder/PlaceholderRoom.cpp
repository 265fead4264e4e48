/*
 * Shows the room's name as a centred text and passes each touch down, with its one button, to
 * returnToSelection.
 */
#include "scenes/rooms/placeholder/PlaceholderRoom.h"

#include "engine/scene/Label.h"

using namespace engine;

bool PlaceholderRoom::init() {
    if (!beginInit({})) return false;
    // The name is read once, so it must be set before init runs.
    auto title = Label::createWithTTF(getName() + " is still being built", "fonts/arial.ttf", 36);
    title->setTextColor({255, 255, 255, 255});
    title->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(std::move(title));
    nextButton = addSprite("Garden/next-button1.png", {800, 500}, 10, "nextButton");
    createStarParticals();
    return true;
}

bool PlaceholderRoom::onTouchBegan(Touch* touch, Event*) {
    returnToSelection(nextButton, touchPoint(touch));
    return true;
}
