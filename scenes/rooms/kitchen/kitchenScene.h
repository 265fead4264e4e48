// The kitchen: a character brings nine dirty dishes one at a time. Each goes into the
// sink, the soap bottle pours onto the sponge (for the first dish), the sponge scrubs
// until the foam is full, the tap rinses and the dish goes to its place in the cupboard.
// After the ninth the cupboard closes and the next button leads back to the room
// selection.
#pragma once

#include "engine/actions/Action.h"
#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/kitchen/KitchenLayout.h"

#include <array>
#include <cstdint>
#include <memory>

class kitchenScene final : public RoomLayer {
public:
    bool init() override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // --- layout ---
    void addCharacter();
    void addWorkTop();
    void addDishes();
    void addWater();
    void addCupboard();

    // --- touch down, in order ---
    void pickDishes(engine::Vec2 point);
    void pickTool(const engine::Sprite* tool, bool locked, engine::Vec2 hintPoint, bool& picked, engine::Vec2 point);
    void turnWaterOn(engine::Vec2 point);
    void turnWaterOff(engine::Vec2 point);

    // --- touch move ---
    void carryDish(int index, engine::Vec2 point);
    void dropInSink(int index);
    void putAway(int index);
    void closeCupboard();
    void carryShampoo(engine::Vec2 point);
    void pourSoap();
    void carrySponge(engine::Vec2 point);
    void scrubbed();

    // Puts the hand at a point, shows it and adds one more endless pulse, as a call-back
    // the hand runs; `hintAt` runs it on the hand, `hint` makes it for a sequence.
    void hintAt(engine::Vec2 point);
    std::unique_ptr<engine::FiniteTimeAction> hint(engine::Vec2 point);

    engine::Sprite* character = nullptr;
    engine::Sprite* characterHand = nullptr;
    engine::Sprite* shampoo = nullptr;
    engine::Sprite* sponge = nullptr;
    engine::Sprite* tapHandle = nullptr;
    std::array<engine::Sprite*, kitchen::kDishCount> dishes{};
    std::array<engine::Sprite*, kitchen::kDishCount> dishMud{};
    engine::Sprite* soapLiquid = nullptr;
    engine::Sprite* tapStream = nullptr;
    engine::Sprite* sinkWater = nullptr;
    engine::Sprite* sinkBubbles = nullptr;
    engine::Sprite* foam = nullptr;
    engine::Sprite* ripple = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* openDoor1 = nullptr;
    engine::Sprite* openDoor2 = nullptr;
    engine::Sprite* window1 = nullptr;
    engine::Sprite* window2 = nullptr;
    engine::Sprite* sinkTarget = nullptr;
    engine::Sprite* rackTarget = nullptr;

    int32_t washStage = 1;    // 1: the dish goes into the sink; 2: it is rinsed, into the cupboard
    int32_t currentDish = 1;  // number of the dish being washed; 10 once all are put away
    std::array<bool, kitchen::kDishCount> isDishPicked{};  // set by the first touch, never cleared
    std::array<bool, kitchen::kDishCount> isDishPlaced{};  // in the sink or the cupboard
    bool isShampooPicked = false;
    bool isShampooLocked = true;
    bool isSpongePicked = false;
    bool isSpongeLocked = true;
};
