/*
 * Claims the touches that begin on the button and follows each by its id until it ends or is
 * cancelled, so that the scene below gets no part of them. The picture is loaded at the first draw
 * and kept.
 */
#include "app/host/desktop/ParentsButton.h"

using namespace engine;

namespace desktop {

bool ParentsButton::isShown() const {
    const Scene* running = Director::getInstance()->getRunningScene();
    return running && running->getName() == kMenuScene;
}

bool ParentsButton::handleInput(const InputEvent& event, Vec2 designPoint) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::TouchBegan:
            if (!isShown() || !area().containsPoint(designPoint)) return false;
            pressing_.insert(event.touchId);
            return true;
        case Type::TouchMoved: return pressing_.contains(event.touchId);
        case Type::TouchEnded:
            // A claimed touch is consumed even when it is no tap, for example after sliding off
            // the button or when the menu has gone meanwhile.
            if (pressing_.erase(event.touchId) == 0) return false;
            if (isShown() && area().containsPoint(designPoint) && onTapped_) onTapped_();
            return true;
        case Type::TouchCancelled: return pressing_.erase(event.touchId) > 0;
        case Type::KeyPressed:
        case Type::KeyReleased: return false;
    }
    return false;
}

void ParentsButton::draw(Renderer& renderer) {
    if (!isShown()) return;
    if (!icon_) {
        icon_ = Sprite::create(kPicture);
        icon_->setPosition(kCentre);
    }
    icon_->draw(renderer, icon_->getNodeToParentTransform(), icon_->getOpacity());
}

}  // namespace desktop
