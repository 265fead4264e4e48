// The washroom under test, with the moves a player makes: carrying things to the
// shelves, pulling the two plugs and working each tool over the dirt.
#pragma once

#include "support/SceneFixture.h"

#include <array>

// The washroom's numbers as its rules give them, so that a wrong value in the room's own
// tables fails here.

// The six things: where each lies, the hand's point and angle while it is held, its target,
// its place, its turn there (0: not turned), the sparkle's point and whether it writes its
// count.
struct ThingCase {
    const char* name;
    engine::Vec2 onTheFloor;
    const char* target;
    engine::Vec2 hint;
    float hintAngle;
    engine::Vec2 place;
    float turn;
    engine::Vec2 sparkle;
    bool logsCount;
};
enum class Thing { Towel, Thing6, Thing7, Thing8, Thing9, Thing10 };
constexpr std::array<ThingCase, 6> kThings = {{
    {"towel", {425.13f, 65}, "towelTarget", {602, 479}, -51, {661.11f, 391}, 0, {661, 391}, true},
    {"thing6", {260.35f, 47}, "thingsTarget", {173.41f, 455}, -89, {335.62f, 476}, -89, {335, 476}, true},
    {"thing7", {671.28f, 163}, "thingsTarget", {173.41f, 455}, -89, {372.24f, 474}, -94, {372, 474}, true},
    {"thing8", {296.97f, 118}, "thingsTarget", {173.41f, 455}, -89, {284.77f, 476}, 94, {284, 476}, false},
    {"thing9", {913.03f, 125}, "thingsTarget", {42, 525}, -89, {123.72f, 517}, -90, {123, 530}, true},
    {"thing10", {600.08f, 163}, "thingsTarget", {42, 525}, -89, {209.5f, 511}, -87, {209, 525}, true},
}};
// A touch down takes the things in this order.
constexpr std::array<Thing, 6> kTouchDownOrder = {Thing::Towel,  Thing::Thing8,  Thing::Thing7,
                                                  Thing::Thing6, Thing::Thing10, Thing::Thing9};
// A thing's tag on the floor and once put away.
constexpr int kOnTheFloor = 1;
constexpr int kPutAway = 2;

// The controls: the hand's points over them and its angle there, and the sparkles of the drained
// bath and sink.
constexpr engine::Vec2 kBathHint{223, 379};
constexpr engine::Vec2 kSinkHint{571, 400};
constexpr float kControlHintAngle = 45;
constexpr engine::Vec2 kBathSparkle{177.88f, 300};
constexpr engine::Vec2 kSinkSparkle{552.77f, 346};
constexpr engine::Vec2 kTubTaps{196.96f, 354};
constexpr engine::Vec2 kSprayInShower{29.40474f, 189.70448f};

// The dirt.
constexpr std::array<engine::Vec2, 7> kWallStains = {{
    {100.61f, 362},
    {336.04f, 370},
    {415.6f, 258},
    {656.75f, 300},
    {797.5f, 500},
    {928.25f, 349},
    {600.74f, 250},
}};
constexpr std::array<engine::Vec2, 5> kCracks = {{
    {103.96f, 233},
    {499.34f, 273},
    {792.1f, 334},
    {798.49f, 146},
    {258.04f, 228},
}};
constexpr std::array<engine::Vec2, 5> kCobwebs = {{
    {127.24f, 447},
    {415.22f, 488},
    {580.69f, 523},
    {693.04f, 485},
    {895.18f, 464},
}};
constexpr engine::Vec2 kFloorWater{138.3f, 86};
constexpr engine::Vec2 kFloorWater2{785.21f, 65};
constexpr engine::Vec2 kFloorMud{472.51f, 79};

// The tool bar's buttons, where each brings its tool, and where the finished room shows
// its next button.
constexpr engine::Vec2 kBroomButton{38.95f, 253};
constexpr engine::Vec2 kPaintButton{38, 169};
constexpr engine::Vec2 kWiperButton{38, 337};
constexpr engine::Vec2 kShowerButton{38, 89};
constexpr engine::Vec2 kBroomBroughtOut{500, 300};
constexpr engine::Vec2 kPaintBroughtOut{500, 300};
constexpr engine::Vec2 kWiperBroughtOut{200, 600};
constexpr engine::Vec2 kShowerBroughtOut{200, 300};
constexpr engine::Vec2 kNextButtonShown{800, 500};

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

    static const ThingCase& row(Thing thing) { return kThings[static_cast<int>(thing)]; }
    engine::Vec2 targetOf(Thing thing) const { return at(row(thing).target); }
    void putAway(Thing thing) { drag(at(row(thing).name), targetOf(thing)); }
    void putAllThingsAway() {
        for (Thing thing : kTouchDownOrder) putAway(thing);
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
        cleanWith(kCobwebs, 4);
    }
    void reachTheWiper() {
        reachThePaint();
        holdPaint();
        rub(kWallStains[0], kMovesToClean);
        rub(kWallStains[1], kMovesToClean);
        rub(kWallStains[2], kMovesToClean);
        rub(kWallStains[4], kMovesToClean);
        up(kWallStains[4]);
    }
    void reachTheShower() {
        reachTheWiper();
        holdWiper();
        rub(kFloorWater, kMovesToClean);
        rub(kFloorMud, kMovesToClean);
        up(kFloorMud);
    }
};
