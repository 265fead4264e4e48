// Menus of image buttons. A menu claims a touch only when it begins on a visible item,
// keeps it from the listeners below (swallows it), shows the item pressed while the
// finger is on it, and runs the item's call-back when the touch ends on it.
#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage*)>;

    // The normal and pressed pictures may be the same file.
    static std::unique_ptr<MenuItemImage> create(const std::string& normalImage, const std::string& pressedImage,
                                                 Callback callback);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    void selected();
    void unselected();
    void activate();

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) override;
    Texture* getDrawnTexture() const override { return normal_.get(); }

private:
    std::shared_ptr<Texture> normal_, pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

class Menu : public Node {
public:
    Menu();
    template <class... Items>
    static std::unique_ptr<Menu> create(std::unique_ptr<Items>... items) {
        auto menu = std::make_unique<Menu>();
        (menu->addItem(std::move(items)), ...);
        return menu;
    }
    MenuItemImage* addItem(std::unique_ptr<MenuItemImage> item);

    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    MenuItemImage* itemAt(Vec2 designPoint) const;
    bool shownOnScreen() const;

    std::vector<MenuItemImage*> items_;
    MenuItemImage* selected_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
