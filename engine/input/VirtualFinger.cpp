/*
 * Keeps the state of one finger and turns each change of it into a touch event passed straight to
 * the director.
 */
#include "engine/input/VirtualFinger.h"

namespace engine {

void VirtualFinger::send(InputEvent::Type type) {
    Director* director = Director::getInstance();
    const View* view = director->getOpenGLView();
    // Without a view only y is flipped: in a height of 640, y 100 becomes 540.
    const Vec2 viewPoint =
        view ? view->designToView(position_) : Vec2(position_.x, director->getVisibleSize().height - position_.y);
    director->passInputOn(owner_, {type, kTouchId, viewPoint});
}

void VirtualFinger::down(Vec2 design) {
    if (down_) cancel();
    position_ = design;
    down_ = true;
    scene_ = Director::getInstance()->getRunningScene();
    send(InputEvent::Type::TouchBegan);
}

void VirtualFinger::moveTo(Vec2 design) {
    if (!down_ || design == position_) return;
    position_ = design;
    send(InputEvent::Type::TouchMoved);
}

void VirtualFinger::up() {
    if (!down_) return;
    // Cleared before the event goes out, so a receiver that calls up() or cancel() again sends no
    // second end.
    down_ = false;
    send(InputEvent::Type::TouchEnded);
}

void VirtualFinger::cancel() {
    if (!down_) return;
    down_ = false;
    send(InputEvent::Type::TouchCancelled);
}

bool VirtualFinger::forgetIfSceneChanged() {
    if (!down_ || Director::getInstance()->getRunningScene() == scene_) return false;
    down_ = false;
    return true;
}

}  // namespace engine
