// The TV lounge: thirteen loose things go into the basket, then the table is mended and
// the chair, the vase and the cushion are put in their places, the broom sweeps the
// cobwebs and the paint tool covers the stains on the wall. A pointing hand shows the next
// object at every step; the last stain shows the next button, which leads back to the
// room selection. The remote works at any time: it rises onto the table and the
// television's picture goes out.
#pragma once

#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/tvlounge/TvLoungeLayout.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TvLoungeScene final : public RoomLayer {
public:
    bool init() override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onToolPutDown(size_t tool) override;
    void onRub(engine::Sprite* dirt) override;
    void onToolsDone() override;

private:
    // A sprite of the layout and the member that keeps it (none: it is only placed).
    struct PlacedRow {
        engine::Sprite* TvLoungeScene::*member;
        rows::SpriteRow sprite;
    };
    static const PlacedRow kRoomRows[];
    static const PlacedRow kRailAndBasketFrontRows[];

    // A piece of furniture the finger carries once it is unlocked; `target` is the sprite
    // whose box it must reach (none: in place at the first move after it is taken), and
    // `place` what putting it there does.
    struct FurnitureMembers {
        engine::Sprite* TvLoungeScene::*sprite;
        engine::Sprite* TvLoungeScene::*target;
        void (TvLoungeScene::*place)();
    };
    static const std::array<FurnitureMembers, tvlounge::kFurnitureCount> kFurniture;

    // --- layout ---
    void addRows(std::span<const PlacedRow> rows);
    void addHintHand();
    void addNextButtonAndTools();

    // --- touch down ---
    void pickItem(engine::Vec2 point);
    void pickFurniture(tvlounge::Furniture piece, engine::Vec2 point);
    void pressRemote(engine::Vec2 point);
    void settleRemote();

    // --- touch move ---
    void carryItems(engine::Vec2 point);
    void dropIntoBasket(engine::Sprite* item, bool& picked);
    void carryFurniture(tvlounge::Furniture piece, engine::Vec2 point);
    void fitTablePart();
    void placeChair();
    void placeCushion();
    void placeVase();

    // --- hints ---
    // The hand over a sprite's x at a fixed y or a lift above its y, shown by a one-step
    // call-back on the hand, with a short pulse if asked.
    void hintOver(const engine::Sprite* sprite, float y, bool aboveTheSprite, bool withShortPulse);
    void shortPulse();

    engine::Sprite* sofa = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* tableHand = nullptr;
    engine::Sprite* chair = nullptr;
    engine::Sprite* vase = nullptr;
    engine::Sprite* tvScreen = nullptr;
    engine::Sprite* remote = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* cushion = nullptr;
    engine::Sprite* hintHand = nullptr;
    std::vector<engine::Sprite*> items;       // loose thing n at index n - 1
    std::vector<engine::Sprite*> cobwebs;     // cobweb n at index n - 1
    std::vector<engine::Sprite*> wallStains;  // stain n at index n - 1

    int32_t itemsInBasket = 0;
    std::array<bool, tvlounge::kItemCount> isItemPicked{};
    std::array<bool, tvlounge::kFurnitureCount> isFurniturePicked{};
    std::array<bool, tvlounge::kFurnitureCount> isFurnitureEnabled{};
};
