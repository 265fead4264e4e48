// The bedroom: loose pieces to drag to their places (most into the toy box or the laundry
// basket), a pointing hand over the destination of the piece touched, and a tool bar whose
// cloth and sponge rub dirt spots away. Two spots gone under the sponge show the next
// button, which leads back to the room selection.
#pragma once

#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/bedroom/BedRoomLayout.h"

#include <array>
#include <cstdint>

class BedRoomScene final : public RoomLayer {
public:
    bool init() override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    using Spots = std::array<engine::Sprite*, 3>;

    void addSpots(const std::array<bedroom::SpotRow, 3>& rows, Spots& spots, const char* listName);
    void addPieces();
    void addToolButtons();
    void addTargets();

    engine::Sprite* piece(int number) const { return items[number - 1]; }

    // Touch down, in order.
    void pressToolButtons(engine::Vec2 point);
    void callUpTool(int tool);
    void pickPiece(engine::Vec2 point);
    void showHint(engine::Vec2 point);

    // Touch move, for each carried piece.
    void carry(int index, engine::Vec2 point);
    void arrive(int index, const bedroom::DestinationRow& destination);
    void wipe(const engine::Sprite* tool, Spots& spots, bool countsTowardsTheEnd);

    engine::Sprite* hintHand = nullptr;
    std::array<engine::Sprite*, bedroom::kPieceCount> items{};
    std::array<engine::Sprite*, 3> toolButtons{};
    Spots tool1Spots{};
    Spots tool2Spots{};
    std::array<engine::Sprite*, bedroom::kTargetCount> targets{};

    std::array<bool, bedroom::kPieceCount> isPicked{};
    std::array<bool, bedroom::kPieceCount> isPlaced{};
    int32_t cleanedCount = 0;
};
