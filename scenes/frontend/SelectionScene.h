// The room selection: a pager of the rooms' pictures with next and back buttons.
// Touching the picture in the middle squashes it and opens its room; a finished room's
// picture carries a tick. Only the pictures of
// the middle page and its neighbours are kept decoded.
#pragma once

#include "scenes/common/SceneLayer.h"

#include <vector>

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

class SelectionScene final : public SceneLayer {
public:
    static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<SelectionScene>("SelectionScene"); }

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
    void keepNearbyThumbnailsLoaded();
    static void addTick(engine::Sprite* picture);
    static void placeTick(engine::Sprite* picture);
    // Moves a thumbnail to a point of the pager line with an elastic settle.
    void slide(engine::Sprite* picture, float x);
    engine::Sprite* thumbnail(int page) const { return roomThumbnails[page - 1]; }
    int pageCount() const { return static_cast<int>(roomThumbnails.size()); }

    engine::Sprite* background = nullptr;
    // One a room of the room table, page 1 first.
    std::vector<engine::Sprite*> roomThumbnails;
    // The thumbnail in (or sliding to) the middle, 1 to the last page.
    int currentPage = 1;
    engine::MenuItemImage* nextButton = nullptr;
    engine::MenuItemImage* backButton = nullptr;
    engine::Menu* buttonMenu = nullptr;
};
