// The laundry: a washing machine with clothes in its drum, a water pipe and a detergent
// bottle with its cap. The player fills the machine in order: drags the pipe to it (the
// water), then the bottle (the detergent), then presses the machine's button, which turns
// the drum, starts the countdown and shows the next button. That button leads on to the
// clothes hanging, not back to the room selection.
#pragma once

#include "engine/scene/Label.h"
#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/laundry/LaundryLayout.h"

#include <cstdint>
#include <vector>

class laundaryScene final : public RoomLayer {
public:
    bool init() override;

    // The countdown's step, once a second after the machine starts; the argument is unused.
    void setTime(float elapsed);

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void addMachine();
    void addPipeAndBottle();
    void addControls();

    void startMachine();
    void carryPipe(engine::Vec2 point);
    void carryBottle(engine::Vec2 point);
    void runWater();
    void pourDetergent();

    std::vector<engine::Sprite*> drumClothes;  // in creation order
    engine::Sprite* machineFrontCap = nullptr;
    engine::Sprite* machineWater = nullptr;
    engine::Sprite* machineBubble = nullptr;
    engine::Sprite* pipe = nullptr;
    engine::Sprite* pipeStream = nullptr;  // a child of the pipe, in its space
    engine::Sprite* bottleStream = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* cap = nullptr;
    engine::Sprite* machineButton = nullptr;
    engine::Sprite* dropTarget = nullptr;
    engine::Label* countdownLabel = nullptr;

    int32_t countdown = laundry::kCountdownStart;
    bool isPipePicked = false;
    bool isPipePlaced = false;
    bool isBottleEnabled = false;
    bool isBottlePicked = false;
    bool isBottlePlaced = false;
    bool isMachineButtonEnabled = false;
};
