/*
 * Image buttons and the menu that routes touches to them. A touch passes through began, moved and
 * ended or cancelled, and selected_ holds the item under the finger in between, or null when it
 * has slid off. The item shows its pressed picture while selected, and its call-back runs at the
 * end of the touch.
 */
#include "engine/scene/Menu.h"

#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"

namespace engine {

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage, const std::string& pressedImage,
                                                     Callback callback) {
    auto item = std::make_unique<MenuItemImage>();
    TextureCache& cache = Director::getInstance()->getTextureCache();
    item->normal_ = cache.addImage(normalImage);
    // Without a pressed image both states share one texture, so pressing changes nothing on
    // screen.
    item->pressed_ = pressedImage.empty() ? item->normal_ : cache.addImage(pressedImage);
    item->callback_ = std::move(callback);
    // The normal picture sets the touch area. The pressed one is drawn stretched to the same size.
    if (item->normal_)
        item->setContentSize(
            {static_cast<float>(item->normal_->getWidth()), static_cast<float>(item->normal_->getHeight())});
    return item;
}

void MenuItemImage::selected() { isSelected_ = true; }
void MenuItemImage::unselected() { isSelected_ = false; }

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_(this);
}

void MenuItemImage::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) {
    // Falls back to the normal picture when the pressed one did not load.
    Texture* texture = (isSelected_ && pressed_) ? pressed_.get() : normal_.get();
    if (!texture) return;
    const Rect source(0, 0, static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight()));
    renderer.drawTexture(*texture, source, getContentSize(), transform, opacity, getColor(), BlendMode::Normal);
}

Menu::Menu() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
    auto listener = std::make_unique<EventListenerTouchOneByOne>();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // The touch is claimed only when it lands on an item; otherwise false is returned and the
        // menu stays without a selection.
        if (!enabled_ || !shownOnScreen()) return false;
        selected_ = itemAt(touch->getLocation());
        if (selected_) selected_->selected();
        return selected_ != nullptr;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        MenuItemImage* under = itemAt(touch->getLocation());
        // Sliding from one item to another moves the selection, so the item activated may differ
        // from the one first touched.
        if (under == selected_) return;
        if (selected_) selected_->unselected();
        selected_ = under;
        if (selected_) selected_->selected();
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        MenuItemImage* item = selected_;
        // Cleared before the call-back runs, so that code finds the menu with no item held.
        selected_ = nullptr;
        if (!item) return;
        item->unselected();
        // Tested again because the item may have been hidden, disabled or moved since the last
        // touch event.
        if (item == itemAt(touch->getLocation())) item->activate();
    };
    listener->onTouchCancelled = [this](Touch*, Event*) {
        if (selected_) selected_->unselected();
        selected_ = nullptr;
    };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), this);
}

MenuItemImage* Menu::addItem(std::unique_ptr<MenuItemImage> item) {
    MenuItemImage* raw = addChild(std::move(item));
    if (raw) items_.push_back(raw);
    return raw;
}

bool Menu::shownOnScreen() const {
    // Visibility is a flag of each node, so a hidden ancestor has to be looked for up the whole
    // chain.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 designPoint) const {
    const Vec2 local = convertToNodeSpace(designPoint);
    // Goes backwards so that where items overlap, the one added last gets the touch. Bounding
    // boxes are in the menu's own space, hence the conversion above.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        MenuItemImage* item = *it;
        if (item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

}  // namespace engine
