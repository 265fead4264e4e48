// The washroom: six things lying on the floor go to their places (the towel beside the
// mirror, five others on the shelves above the tub); then the bath and the sink are
// drained by pulling their plugs; then a tool bar brings out four tools one after the
// other: the broom sweeps the cobwebs, the paint roller covers the wall stains, the wiper
// dries the floor and the shower washes the cracks (and, wherever it stands, the germs on
// the toilet). The third crack washed shows the next button, which leads back to the
// room selection once shown. A pointing hand shows the next object during the tidying.
#pragma once

#include "engine/actions/Sequence.h"
#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/washroom/WashRoomLayout.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class washRoomScene final : public RoomLayer {
public:
    bool init() override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onToolTaken(size_t tool) override;
    void onToolPutDown(size_t tool) override;
    void onToolsDone() override;

private:
    using SpriteList = std::vector<engine::Sprite*>;

    // --- layout ---
    void addRoom();
    void addBathAndSink();
    void addToolBar();
    void addFloor();
    void addThings();
    void addDirt();

    // --- tidying and draining ---
    engine::Sprite* thing(washroom::Thing which) const { return things[static_cast<int>(which)]; }
    bool& isPicked(washroom::Thing which) { return isThingPicked[static_cast<int>(which)]; }
    const engine::Sprite* targetOf(const washroom::ThingRow& row) const;
    bool areThingsPutAway() const { return thingsPutAway == washroom::kThingCount; }
    void takeThings(engine::Vec2 point);
    void carryThings(engine::Vec2 point);
    void putAway(washroom::Thing which);
    void pullBathPlug(engine::Vec2 point);
    void pullSinkPlug(engine::Vec2 point);
    std::unique_ptr<engine::Sequence> drainSequence(engine::Sprite* layer, engine::Sprite* wrinkle,
                                                    engine::Sprite* waterLayer, engine::Sprite* water,
                                                    std::function<void()> drained);
    void hintAtControl(engine::Vec2 point);

    // --- the dirt the tool bar does not clean ---
    void washGerms();

    // The sprites the room's rules move; the fixtures and the decoration are only placed.
    engine::Sprite* sinkButton = nullptr;
    engine::Sprite* sinkWater = nullptr;
    engine::Sprite* sinkLayer = nullptr;
    engine::Sprite* sinkWaterLayer = nullptr;
    engine::Sprite* sinkWrinkle = nullptr;
    engine::Sprite* bathWrinkle = nullptr;
    engine::Sprite* bathButton = nullptr;
    engine::Sprite* bathWater = nullptr;
    engine::Sprite* bathWaterLayer = nullptr;
    engine::Sprite* bathLayer = nullptr;
    engine::Sprite* floorWater = nullptr;
    engine::Sprite* floorWater2 = nullptr;
    engine::Sprite* floorMud = nullptr;
    engine::Sprite* towelTarget = nullptr;
    engine::Sprite* thingsTarget = nullptr;
    engine::ParticleSystem* showerSpray = nullptr;
    engine::Sprite* hintHand = nullptr;
    SpriteList wallStains;
    SpriteList cracks;
    SpriteList germs;
    SpriteList cobwebs;
    std::array<engine::Sprite*, washroom::kThingCount> things{};  // indexed by Thing, named after their rows

    std::array<bool, washroom::kThingCount> isThingPicked{};
    int32_t thingsPutAway = 0;
    bool isBathDrained = false;
    bool isSinkEnabled = false;
    bool isSinkDrained = false;
};
