// The room selection: a pager of seven room pictures with next and back buttons.
// Touching the picture in the middle squashes it and opens its room.
#pragma once

#include "scenes/common/SceneLayer.h"

#include <array>

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

class SelectionScene final : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<SelectionScene>("SelectionScene"); }

    static constexpr int kRoomCount = 7;

    bool init() override;

protected:
    // Squashes every thumbnail under the finger and then opens its room.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void buildLayout();
    void addButtons();
    void nextPage();
    void previousPage();
    void stopThumbnails();
    // Moves a thumbnail to a point of the pager line with an elastic settle.
    void slide(engine::Sprite* picture, float x);
    engine::Sprite* thumbnail(int page) const { return roomThumbnails[page - 1]; }

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kRoomCount> roomThumbnails{};
    // The thumbnail in (or sliding to) the middle, 1 to 7.
    int currentPage = 1;
    engine::MenuItemImage* nextButton = nullptr;
    engine::MenuItemImage* backButton = nullptr;
    engine::Menu* buttonMenu = nullptr;
};
