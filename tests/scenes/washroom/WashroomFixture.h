// The washroom under test, with the moves a player makes: carrying things to the
// shelves, pulling the two plugs and working each tool over the dirt.
#pragma once

#include "scenes/rooms/washroom/WashRoomLayout.h"
#include "support/SceneFixture.h"

// The tool bar's buttons, where each brings its tool, and where the finished room shows
// its next button.
inline constexpr engine::Vec2 kBroomButton{38.95f, 253};
inline constexpr engine::Vec2 kPaintButton{38, 169};
inline constexpr engine::Vec2 kWiperButton{38, 337};
inline constexpr engine::Vec2 kShowerButton{38, 89};
inline constexpr engine::Vec2 kBroomBroughtOut{500, 300};
inline constexpr engine::Vec2 kPaintBroughtOut{500, 300};
inline constexpr engine::Vec2 kWiperBroughtOut{200, 600};
inline constexpr engine::Vec2 kShowerBroughtOut{200, 300};
inline constexpr engine::Vec2 kNextButtonShown{800, 500};

class WashroomFixture : public SceneFixture {
protected:
    static constexpr int kMovesToClean = 25;  // from full opacity, 10 off a move

    // Touch points on the controls and the tool bar.
    static constexpr engine::Vec2 kBathPlug{265, 382};
    static constexpr engine::Vec2 kSinkPlug{524, 419};
    static constexpr engine::Vec2 kEmptyWall{700, 600};  // nothing there answers a touch
    static constexpr engine::Vec2 kOverTheGerms{800, 270};

    void SetUp() override {
        SceneFixture::SetUp();
        start("washRoomScene");
        frames();
    }

    static const washroom::ThingRow& row(washroom::Thing thing) { return washroom::kThings[static_cast<int>(thing)]; }
    engine::Vec2 targetOf(washroom::Thing thing) const {
        return at(row(thing).target == washroom::Target::Towel ? "towelTarget" : "thingsTarget");
    }
    void putAway(washroom::Thing thing) { drag(at(row(thing).sprite.name), targetOf(thing)); }
    void putAllThingsAway() {
        for (washroom::Thing thing : washroom::kTouchDownOrder) putAway(thing);
        frames();
    }
public:  // the steps of play, which the test tables name
    void drainBath() {
        tap(kBathPlug);
        seconds(5.5f);
    }
    void drainSink() {
        tap(kSinkPlug);
        seconds(5.2f);
    }
    void reachTheBroom() {
        putAllThingsAway();
        drainBath();
        drainSink();
    }

    // Brings a tool out with its button and takes it; the touch stays down.
    void holdTool(engine::Vec2 button, engine::Vec2 broughtOut) {
        tap(button);
        down(broughtOut);
    }
    void holdBroom() { holdTool(kBroomButton, kBroomBroughtOut); }
    void holdPaint() { holdTool(kPaintButton, kPaintBroughtOut); }
    void holdWiper() { holdTool(kWiperButton, kWiperBroughtOut); }
    void holdShower() { holdTool(kShowerButton, kShowerBroughtOut); }

    // Cleans the first `count` entries of a list with the held tool, and lets go.
    void cleanWith(const auto& positions, int count) {
        for (int i = 0; i < count; ++i) rub(positions[i], kMovesToClean);
        up(positions[count - 1]);
    }
    void reachThePaint() {
        reachTheBroom();
        holdBroom();
        cleanWith(washroom::kCobwebs, 4);
    }
    void reachTheWiper() {
        reachThePaint();
        holdPaint();
        rub(washroom::kWallStains[0], kMovesToClean);
        rub(washroom::kWallStains[1], kMovesToClean);
        rub(washroom::kWallStains[2], kMovesToClean);
        rub(washroom::kWallStains[4], kMovesToClean);
        up(washroom::kWallStains[4]);
    }
    void reachTheShower() {
        reachTheWiper();
        holdWiper();
        rub(washroom::kFloorWater.position, kMovesToClean);
        rub(washroom::kFloorMud.position, kMovesToClean);
        up(washroom::kFloorMud.position);
    }
};
