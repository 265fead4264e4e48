// The garden room: a picture two screens wide that scrolls under two held buttons.
// The player gathers 26 pieces of litter into a basket fixed on the screen, lays two
// planks on the siter, fits the hati, brings out the hammer from the tool bar and
// hammers four nails in order; then the next button leads back to the room selection.
//
// Most sprites are children of `background` and live in garden points; the basket, the
// buttons, the particle systems and a plank or the hati while carried or left loose are
// children of the layer and live in screen points.
#pragma once

#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/garden/GardenLayout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Garden final : public RoomLayer {
public:
    bool init() override;
    // Scrolls the garden while a scroll button is held.
    void update(float dt) override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // --- layout ---
    void addScenery();
    void addNails();
    void addPlanksAndSiter();
    void addButtons();
    void addToolBar();
    void addTargets();
    void createCompleteParticals();

    // --- touch down ---
    void pickPiece(garden::Piece piece, engine::Vec2 point);
    void pressScrollButtons(engine::Vec2 point);
    void pickLitter(engine::Vec2 point);
    void pickHammer(engine::Vec2 point);
    void pressToolButtons(engine::Vec2 point);
    void bringOutHammer();

    // --- touch move ---
    // Carries the piece while picked; true when this move put it in place.
    bool carryPiece(garden::Piece piece, engine::Vec2 point);
    void carryHammer(engine::Vec2 point);
    void strikeNail(size_t nail);
    void carryLitter(engine::Vec2 point);
    void dropLitter(engine::Sprite* piece);
    void unlockHammer();

    // --- helpers ---
    // Whether the screen point lies in the sprite's box, tested in its parent's space.
    bool hitsOnScreen(const engine::Node* sprite, engine::Vec2 screenPoint) const;
    engine::Vec2 gardenPointUnder(engine::Vec2 screenPoint) const;
    engine::Vec2 screenPointOver(engine::Vec2 gardenPoint) const;
    // Re-parents a plank or the hati to the layer at the screen point.
    void carryOnLayer(engine::Sprite* piece, engine::Vec2 screenPoint);
    // Re-parents a plank or the hati into the garden at its resting pose.
    void settleInGarden(engine::Sprite* piece, engine::Vec2 restingPose);
    void countPlaced();
    // The hand's pulse at a garden point, run as a call-back on the hand.
    void hintAt(engine::Vec2 gardenPoint);
    void sparkleOverGarden(engine::Vec2 gardenPoint);
    void runCallback(std::function<void()> callback);
    void burstWithClick();
    void completion();

    engine::Sprite* background = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* scrollRightButton = nullptr;
    engine::Sprite* scrollLeftButton = nullptr;
    engine::Sprite* basketTarget = nullptr;
    engine::Sprite* siterTarget = nullptr;
    engine::Sprite* hatiTarget = nullptr;
    engine::Sprite* hammer = nullptr;
    engine::Sprite* hintHand = nullptr;
    std::array<engine::Sprite*, garden::kPieceCount> pieces{};  // the planks and the hati, by Piece
    std::array<std::array<engine::Sprite*, garden::kNailStages>, garden::kNailCount> nails{};  // A to D, stages 1 to 3
    std::vector<engine::Sprite*> items;        // litter piece n at index n - 1
    std::vector<engine::Sprite*> toolButtons;  // tool-bar button k at index k - 1
    engine::ParticleSystem* completeParticle = nullptr;

    bool isScrollingRight = false;
    bool isScrollingLeft = false;
    std::array<bool, garden::kLitterCount> isItemPicked{};
    std::array<bool, garden::kPieceCount> isPiecePicked{};
    std::array<bool, garden::kPieceCount> isPiecePlaced{};
    std::array<bool, garden::kPieceCount> isPieceUnlocked{};
    std::array<bool, garden::kNailCount> isNailDone{};
    bool isHammerPicked = false;
    bool isHammerOut = false;
    int32_t placedCount = 0;  // litter raise it to 26, the planks to 27 and 28, the hati to 29
    bool isHammerUnlocked = false;
};
