/*
 * Plays the washroom's first stages in order: loose things are carried to their places, then the
 * bath plug answers, then the sink plug, and at last the broom button. Touches go in as points,
 * one frame per event, and results are read back from named sprites, their tags and running
 * actions, the sounds in the trace, and logs_. Each stage is locked until the one before it is
 * done, so the later tests first play the earlier stages through. Timings are counted in frames at
 * 60 a second, and a tap itself uses two of them.
 */
#include "scenes/washroom/WashroomFixture.h"

#include <optional>
#include <ostream>
#include <vector>

using namespace engine;

class WashroomTidying : public WashroomFixture {};

// Uses the enum's value as an index into kThings, as the test names below do, so the table's rows
// must keep the enum's order.
void PrintTo(Thing thing, std::ostream* out) { *out << kThings[static_cast<int>(thing)].name; }

class WashroomThing : public WashroomTidying, public testing::WithParamInterface<Thing> {};

TEST_P(WashroomThing, TouchedItShowsItsHintAndCarriedToItsTargetItGoesToItsPlace) {
    const ThingCase& thing = row(GetParam());
    Sprite* carried = sprite(thing.name);
    down(thing.onTheFloor);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_EQ(at("hintHand"), thing.hint);
    EXPECT_FLOAT_EQ(node("hintHand")->getRotation(), thing.hintAngle);

    // One move is enough: the thing is put away while the finger is still down, so everything up
    // to the lift is checked within the same touch.
    move(targetOf(GetParam()));
    EXPECT_EQ(carried->getTag(), kPutAway);
    EXPECT_EQ(carried->getPosition(), thing.place);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    EXPECT_EQ(at("starParticle"), thing.sparkle);
    EXPECT_TRUE(particles("starParticle")->isActive());
    EXPECT_EQ(sparkles(), 1u);
    // The thing is the first one away, so one that logs its count logs exactly "count 1"; for the
    // others the log must stay empty.
    EXPECT_EQ(logs_, thing.logsCount ? std::vector<std::string>{"count 1"} : std::vector<std::string>{});

    move(kEmptyWall);  // put away, it no longer follows the finger
    EXPECT_EQ(carried->getPosition(), thing.place);
    up(kEmptyWall);
    // The place is reached at once but the turn takes time, so the rotation is read only after 60
    // more frames.
    seconds(1);
    EXPECT_FLOAT_EQ(carried->getRotation(), thing.turn);

    tap(thing.place);  // and it cannot be taken again
    // Still the single click of the first touch: a thing that could be taken again would have made
    // it two.
    EXPECT_EQ(clicks(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Things, WashroomThing,
                         testing::Values(Thing::Towel, Thing::Thing6, Thing::Thing7, Thing::Thing8, Thing::Thing9,
                                         Thing::Thing10),
                         [](const auto& info) { return std::string(kThings[static_cast<int>(info.param)].name); });

TEST_F(WashroomTidying, AThingLetGoBeforeItsTargetStaysThereAndCanBeTakenAgain) {
    const Vec2 halfway{500, 250};
    drag(at("thing9"), halfway);
    EXPECT_EQ(at("thing9"), halfway);
    EXPECT_EQ(sprite("thing9")->getTag(), kOnTheFloor);
    EXPECT_TRUE(sprite("hintHand")->isVisible());  // the hand stays until something is put away
    // The second carry has to start from where the thing was left, not from where it first lay.
    drag(halfway, at("thingsTarget"));
    EXPECT_EQ(sprite("thing9")->getTag(), kPutAway);
}

TEST_F(WashroomTidying, ThingsLyingOnEachOtherAreTakenTogetherAndPutAwayOneByOne) {
    const Vec2 pile = at("thing8");
    drag(at("thing6"), pile);  // the shampoo now lies on the soap pump
    down(pile);
    // One click per thing taken, not per touch: 1 for the shampoo's carry, then 2 for the touch
    // that takes both, which makes 3.
    EXPECT_EQ(clicks(), 3u);  // the first carry, then both things
    move({420, 200});
    EXPECT_EQ(at("thing6"), Vec2(420, 200));
    EXPECT_EQ(at("thing8"), Vec2(420, 200));
    move(at("thingsTarget"));
    EXPECT_EQ(sprite("thing6")->getTag(), kPutAway);
    EXPECT_EQ(sprite("thing8")->getTag(), kPutAway);
    EXPECT_EQ(at("thing6"), row(Thing::Thing6).place);
    EXPECT_EQ(at("thing8"), row(Thing::Thing8).place);
    EXPECT_EQ(sparkles(), 2u);
    // The pump is still counted although it is silent, so the shampoo after it logs 2 rather than
    // 1.
    EXPECT_EQ(logs_, std::vector<std::string>{"count 2"});  // the soap pump, carried first, logs nothing
}

// A touch takes a pile in one order (the hand shows the last taken) and a move puts
// it away in another (the sparkle ends at the last put away).
struct Pile {
    // Names the test case and is what a failure prints, so it must be unique and made of letters,
    // digits and underscores.
    const char* label;
    Thing below;
    Thing onTop;
    Thing hintOf;  // the last one taken
    Thing lastPutAway;
    // Lines logged by the second carry alone, in the order the things are put away.
    std::vector<std::string> logs;
};
void PrintTo(const Pile& c, std::ostream* out) { *out << c.label; }

class WashroomPile : public WashroomTidying, public testing::WithParamInterface<Pile> {};

TEST_P(WashroomPile, TheTouchTakesThePileInItsOrderAndTheMovePutsItAwayInItsOwn) {
    const Pile& c = GetParam();
    // A whole touch of its own: the upper thing is released on the lower one, so that the next
    // touch at that point finds both.
    drag(at(row(c.onTop).name), at(row(c.below).name));
    // Drops whatever building the pile logged, so that the comparison at the end sees just the
    // final move.
    logs_.clear();
    down(at(row(c.below).name));
    EXPECT_EQ(at("hintHand"), row(c.hintOf).hint);
    EXPECT_FLOAT_EQ(node("hintHand")->getRotation(), row(c.hintOf).hintAngle);
    move(at("thingsTarget"));
    EXPECT_EQ(at("starParticle"), row(c.lastPutAway).sparkle);
    EXPECT_EQ(logs_, c.logs);
}

// The shampoo on the tooth mug shows the two orders apart: the shampoo is taken last, so the hand
// shows its hint, but the mug is put away last, so the sparkle ends there. With the duck on the
// soap pump the silent pump goes first, which leaves "count 2" as the one line.
INSTANTIATE_TEST_SUITE_P(
    Orders, WashroomPile,
    testing::Values(
        Pile{"duck_on_the_soap_pump", Thing::Thing8, Thing::Thing10, Thing::Thing10, Thing::Thing10, {"count 2"}},
        Pile{"shampoo_on_the_tooth_mug",
             Thing::Thing7,
             Thing::Thing6,
             Thing::Thing6,
             Thing::Thing7,
             {"count 1", "count 2"}},
        Pile{"hairbrush_on_the_duck",
             Thing::Thing10,
             Thing::Thing9,
             Thing::Thing9,
             Thing::Thing9,
             {"count 1", "count 2"}},
        // the towel is carried along but only its own place takes it
        Pile{"towel_on_the_hairbrush", Thing::Thing9, Thing::Towel, Thing::Thing9, Thing::Thing9, {"count 1"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WashroomTidying, AllSixAwayLogFiveCountsAndTheHandMovesOverTheBathsPlug) {
    putAllThingsAway();
    // The gap at 2 is the soap pump, which raises the count without logging it; six things
    // therefore give five lines.
    EXPECT_EQ(logs_, (std::vector<std::string>{"count 1", "count 3", "count 4", "count 5", "count 6"}));
    seconds(1);  // the pulses of the things' touches have run out
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_EQ(at("hintHand"), kBathHint);
    EXPECT_FLOAT_EQ(node("hintHand")->getRotation(), kControlHintAngle);
    EXPECT_EQ(node("hintHand")->getNumberOfRunningActions(), 1u);  // the quick pulse
}

struct EarlyTouch {
    const char* label;
    // How many things, from the front of kTouchDownOrder, are put away first; the bath plug needs
    // all six.
    int thingsAway;
    // Empty when the bath plug has not been pulled at all.
    std::optional<float> bathPulledAgo;  // seconds
    bool onTheSink;                      // else on the bath
};
void PrintTo(const EarlyTouch& c, std::ostream* out) { *out << c.label; }

class WashroomLockedControls : public WashroomTidying, public testing::WithParamInterface<EarlyTouch> {};

// A control that does not answer yet neither clicks nor stops its pulse, and nothing drains.
TEST_P(WashroomLockedControls, ThePlugsAnswerOnlyInTheirTurn) {
    const EarlyTouch& c = GetParam();
    for (int i = 0; i < c.thingsAway; ++i) putAway(kTouchDownOrder[i]);
    if (c.bathPulledAgo) {
        tap(kBathPlug);
        seconds(*c.bathPulledAgo);
    }
    // Read after the set-up, whose own touches click too, so that the tested tap alone is judged.
    const size_t clicksBefore = clicks();
    tap(c.onTheSink ? kSinkPlug : kBathPlug);
    EXPECT_EQ(clicks(), clicksBefore);
    // The sink plug makes no click even when it does answer, so the click count proves nothing for
    // it; the pulse still running and the water still standing do.
    EXPECT_EQ(node(c.onTheSink ? "sinkButton" : "bathButton")->getNumberOfRunningActions(), 1u);
    // Longer than either drain (5.5 s and 5.2 s), so a tap wrongly accepted, or remembered until
    // the plug's turn came, would show by now.
    seconds(6);
    EXPECT_TRUE(sprite(c.onTheSink ? "sinkWrinkle" : "bathWrinkle")->isVisible());
    EXPECT_EQ(sprite(c.onTheSink ? "sinkWater" : "bathWater")->getOpacity(), 255);
}

// In the last row 5.4 s is 324 frames; with the two of the bath's tap that makes 326, just short
// of the 330 frames of a 5.5 s drain.
INSTANTIATE_TEST_SUITE_P(Order, WashroomLockedControls,
                         testing::Values(EarlyTouch{"bath_at_the_start", 0, std::nullopt, false},
                                         EarlyTouch{"bath_with_five_things_away", 5, std::nullopt, false},
                                         EarlyTouch{"sink_before_the_bath", 6, std::nullopt, true},
                                         EarlyTouch{"sink_while_the_bath_drains", 6, 5.4f, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WashroomTidying, TheBathDrainsInFiveAndAHalfSecondsAndThenTheSinkAnswers) {
    putAllThingsAway();
    tap(kBathPlug);
    // Six things taken and the bath plug make seven.
    EXPECT_EQ(clicks(), 7u);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    seconds(0.3f);
    EXPECT_FLOAT_EQ(node("bathButton")->getRotation(), 360);
    // Brings the clock to 2.0 s after the tap; the waits here add up as 0.3 + 1.7 + 1 + 2.5 = 5.5
    // s.
    seconds(1.2f + 0.5f);
    EXPECT_EQ(sprite("bathLayer")->getOpacity(), 0);
    seconds(1);
    EXPECT_FALSE(sprite("bathWrinkle")->isVisible());
    EXPECT_EQ(sprite("bathWaterLayer")->getOpacity(), 255);
    // Read at 3.0 s, so the one new sparkle must fall within the last 2.5 s of the drain.
    const size_t sparklesBefore = sparkles();
    seconds(2.5f);
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_EQ(at("starParticle"), kBathSparkle);
    EXPECT_EQ(at("hintHand"), kSinkHint);
    EXPECT_TRUE(sprite("hintHand")->isVisible());
    EXPECT_EQ(node("hintHand")->getNumberOfRunningActions(), 3u);  // turning, and two quick pulses
    EXPECT_GT(sprite("bathWater")->getOpacity(), 0);               // still fading
    // The sink is already unlocked while the bath's water finishes fading, by 6.2 s at the latest.
    seconds(0.7f);
    EXPECT_EQ(sprite("bathWater")->getOpacity(), 0);

    tap(kBathPlug);  // drained once only
    EXPECT_EQ(clicks(), 7u);
}

TEST_F(WashroomTidying, TheSinkDrainsSilentlyInFivePointTwoSecondsAndUnlocksTheBroom) {
    putAllThingsAway();
    drainBath();
    const size_t clicksBefore = clicks();
    const size_t sparklesBefore = sparkles();
    tap(kSinkPlug);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    // With the sink's tap this is frame 302, and the broom's tap ends at 304, before the 312
    // frames of 5.2 s. The 12 frames added below lead to 316, just past the end.
    seconds(5.0f);
    tap(kBroomButton);
    EXPECT_FALSE(sprite("broom")->isVisible()) << "the broom button answered before the sink drained";
    EXPECT_EQ(sparkles(), sparklesBefore);
    seconds(0.2f);
    EXPECT_EQ(sparkles(), sparklesBefore + 1);
    EXPECT_EQ(at("starParticle"), kSinkSparkle);
    EXPECT_FALSE(sprite("sinkWrinkle")->isVisible());
    // The one running action is the button's pulse, which shows that it now answers.
    EXPECT_EQ(node("broomButton")->getNumberOfRunningActions(), 1u);
    tap(kBroomButton);
    EXPECT_TRUE(sprite("broom")->isVisible());
    EXPECT_EQ(at("broom"), kBroomBroughtOut);
}
