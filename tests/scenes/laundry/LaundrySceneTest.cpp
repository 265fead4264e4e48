/*
 * Plays the laundry room as a child would and checks what the scene shows after each step. The
 * steps depend on each other: the placed pipe runs a 6 s water sequence, only then does the bottle
 * pour for 8 s, only then does the machine button work, and its press reveals the next button that
 * leads to HangingScene. The fixture's helpers bring the scene to one of these stages, and the
 * tests then step time forward to look inside a sequence. Clicks, sparkles and sounds are counted
 * from trace_, which a test clears when earlier touches must not count.
 */
#include "engine/scene/Label.h"
#include "scenes/rooms/laundry/laundaryScene.h"
#include "support/SceneFixture.h"

#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The laundry's numbers as its rules give them.
constexpr int kDrumClothCount = 6;
constexpr Vec2 kDrumClothes{741, 295};
constexpr Vec2 kPipePlaced{265.89926f, 173.14114f};
constexpr Vec2 kPipeStreamPouring{795, 708.0033f};
constexpr Vec2 kPipeLeaving{-33, 200};
constexpr Vec2 kBottleStart{391.78f, 250.62f};
constexpr Vec2 kCapPlace{390.16f, 333};
// The poured bottle ends this far below the cap's centre, not back at kBottleStart: with the cap
// at y 333 it rests at y 253, where it began at 250.62.
constexpr float kBottleUnderCap = 80;
constexpr Vec2 kBottlePouring{533.86f, 552};
constexpr float kTippedOver = 88.8f;
constexpr float kBackUpright = -4.8f;
constexpr Vec2 kMachineButton{750, 442};
// The label stays empty until the first tick, one second after the machine starts, and then reads
// one less than this, 8843.
constexpr int kCountdownStart = 8844;
constexpr Vec2 kCountdownLabel{838.9f, 453};

constexpr const char* kShower = "sound sound/shower.wav";
constexpr int kFramesPerSecond = 60;

// Points of the pictures a child touches.
constexpr Vec2 kOnThePipe{200, 300};  // the hose, left of the bottle
// The pipe's box reaches the drop target from here, so a pipe let go at this point ends at
// kPipePlaced instead.
constexpr Vec2 kByTheMachine{200, 200};
constexpr Vec2 kOnTheNextButton{800, 310};
constexpr Vec2 kOnTheDropTarget{420, 330};  // the bottle's box reaches the drop target
constexpr Vec2 kSparkleCentre{480, 320};

}  // namespace

class Laundry : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        start("laundaryScene");
        frames();
    }

    Sprite* drumCloth(int i) const { return sprite(entry("drumClothes", i)); }
    Label* countdownLabel() const { return dynamic_cast<Label*>(node("countdownLabel")); }
    ParticleSystem* sparkle() const { return particles("starParticle"); }

    // Starts the water sequence without waiting for it, so a test can look at any moment inside
    // the 6 s.
    void placePipe() { drag(kOnThePipe, kByTheMachine); }
    // The pipe's 6 s sequence, and a frame for its last call-back.
    void fillWithWater() {
        placePipe();
        seconds(6);
        frames();
    }
    // Has an effect only after fillWithWater(), because the bottle does not move before the water
    // step is over. It does not wait for the 8 s pour either.
    void pourDetergent() { drag(kBottleStart, kOnTheDropTarget); }
    // Water, then the bottle's 8 s sequence: the machine is ready.
    void fillTheMachine() {
        fillWithWater();
        pourDetergent();
        seconds(8);
        frames();
    }
    void pressTheMachineButton() { tap(kMachineButton); }
};

TEST_F(Laundry, LaysOutTheMachineThePipeAndTheBottleWithTheNextButtonHidden) {
    EXPECT_EQ(errors_, std::vector<std::string>{});
    for (int i = 0; i < kDrumClothCount; ++i) {
        EXPECT_TRUE(standsAt(drumCloth(i), kDrumClothes));
        EXPECT_EQ(drumCloth(i)->getLocalZOrder(), 2);
    }
    EXPECT_EQ(node("pipeStream")->getParent(), node("pipe"));
    EXPECT_TRUE(standsAt(node("pipeStream"), {795, 707}));
    for (const char* hidden :
         {"machineWater", "machineBubble", "pipeStream", "bottleStream", "nextButton", "dropTarget"})
        EXPECT_FALSE(node(hidden)->isVisible()) << hidden;
    EXPECT_EQ(node("dropTarget")->getContentSize(), Size(50, 50));
    EXPECT_FLOAT_EQ(node("nextButton")->getGlobalZOrder(), 2);
    EXPECT_EQ(node("nextButton")->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node("bottle")->getTag(), 2);
    EXPECT_EQ(node("cap")->getTag(), 2);
    EXPECT_TRUE(standsAt(countdownLabel(), kCountdownLabel));
    EXPECT_EQ(countdownLabel()->getString(), "");
    EXPECT_FALSE(sparkle()->isActive());
}

// Touching the bottle does nothing until the water step is over; only the placed pipe,
// whose box covers the bottle, still clicks.
struct EarlyBottle {
    const char* label;
    bool pipePlaced;  // 3 s before the bottle is touched, in the middle of the water
    size_t clicks;
};
// GoogleTest finds this overload by the argument's type and prints the label in failure messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const EarlyBottle& c, std::ostream* out) { *out << c.label; }

class LaundryEarlyBottle : public Laundry, public testing::WithParamInterface<EarlyBottle> {};

TEST_P(LaundryEarlyBottle, TheBottleStaysWhereItIs) {
    if (GetParam().pipePlaced) {
        placePipe();
        seconds(3);
    }
    // Drops the click made by placing the pipe, so the count below belongs to the touch on the
    // bottle alone: 0 at the start, 1 once the placed pipe lies over it.
    trace_.clear();
    drag(kBottleStart, kOnTheDropTarget);
    EXPECT_EQ(clicks(), GetParam().clicks);
    EXPECT_TRUE(standsAt(node("bottle"), kBottleStart));
    EXPECT_TRUE(node("cap")->isVisible());
    EXPECT_FALSE(node("bottleStream")->isVisible());
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Touches, LaundryEarlyBottle,
                         testing::Values(EarlyBottle{"at_the_start", false, 0},
                                         EarlyBottle{"while_the_water_runs", true, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Laundry, ThePipeCanBeBroughtInSeveralTouchesAndNothingMovesBack) {
    drag(kOnThePipe, {30, 20});  // too far left and low: its box misses the drop target
    EXPECT_TRUE(standsAt(node("pipe"), {30, 20}));
    EXPECT_EQ(node("pipe")->getLocalZOrder(), 2);
    // The second touch has to begin where the first one left the pipe, since the pipe does not
    // return to its start.
    drag({30, 20}, kByTheMachine);
    EXPECT_TRUE(standsAt(node("pipe"), kPipePlaced));
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(Laundry, APlacedPipeCannotBeMovedButStillClicks) {
    placePipe();
    drag(kPipePlaced, {100, 500});
    EXPECT_TRUE(standsAt(node("pipe"), kPipePlaced));
    // One click comes from placing the pipe and one from the touch that fails to move it.
    EXPECT_EQ(clicks(), 2u);
}

// Counted from the placing, the stream is on by 1 s, still on at 3.5 s, replaced by the machine's
// water at 4 s, and the pipe is gone by 6 s. The extra frames let call-backs due exactly at those
// times run.
TEST_F(Laundry, TheWaterRunsForThreeSecondsThenThePipeLeavesAndTheCapPulses) {
    placePipe();
    seconds(1);
    frames();
    EXPECT_TRUE(node("pipeStream")->isVisible());
    EXPECT_TRUE(standsAt(node("pipeStream"), kPipeStreamPouring));
    EXPECT_EQ(countTrace(kShower), 1u);
    // Half a second before the three seconds are up the water still runs.
    seconds(2.5f);
    EXPECT_TRUE(node("pipeStream")->isVisible());
    EXPECT_FALSE(node("machineWater")->isVisible());
    seconds(0.5f);
    EXPECT_TRUE(node("machineWater")->isVisible());
    EXPECT_FALSE(node("pipeStream")->isVisible());
    EXPECT_EQ(node("cap")->getNumberOfRunningActions(), 0u);
    seconds(2);
    frames();
    EXPECT_TRUE(standsAt(node("pipe"), kPipeLeaving));
    EXPECT_EQ(node("cap")->getNumberOfRunningActions(), 1u);
    seconds(0.5f);
    EXPECT_GT(node("cap")->getScale(), 1.3f);
}

TEST_F(Laundry, TheCapOnlyClicksAndHidesFromTheFirstBottleDragUntilThePourEnds) {
    tap(kCapPlace);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(standsAt(node("cap"), kCapPlace));

    fillWithWater();
    drag(kBottleStart, {391, 200});  // let go short: the bottle stays there, the cap stays hidden
    EXPECT_TRUE(standsAt(node("bottle"), {391, 200}));
    EXPECT_FALSE(node("cap")->isVisible());
    drag({391, 200}, kOnTheDropTarget);
    EXPECT_TRUE(standsAt(node("bottle"), kBottlePouring));
    // The two checks bracket the end of the 8 s sequence: the cap is hidden at 7.9 s and back at
    // 8.1 s.
    seconds(7.9f);
    EXPECT_FALSE(node("cap")->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(node("cap")->isVisible());
}

// Counted from the drop, the bottle is tipped at 1.5 s, the foam has replaced the stream by 3.5 s,
// and the bottle is back under the cap at 8 s.
TEST_F(Laundry, TheBottleTipsPoursFoamsAndEndsTiltedUnderItsCap) {
    fillWithWater();
    pourDetergent();
    EXPECT_TRUE(standsAt(node("bottle"), kBottlePouring));
    seconds(1.5f);
    frames();
    EXPECT_FLOAT_EQ(node("bottle")->getRotation(), kTippedOver);
    EXPECT_TRUE(node("bottleStream")->isVisible());
    // The first shower sound came from the pipe, the second from the bottle.
    EXPECT_EQ(countTrace(kShower), 2u);
    seconds(2);
    EXPECT_TRUE(node("machineBubble")->isVisible());
    EXPECT_FALSE(node("bottleStream")->isVisible());
    seconds(4.5f);
    frames();
    EXPECT_FLOAT_EQ(node("bottle")->getRotation(), kBackUpright);
    const Vec2 cap = node("cap")->getPosition();
    EXPECT_TRUE(standsAt(node("bottle"), {cap.x, cap.y - kBottleUnderCap}));

    trace_.clear();
    drag(node("bottle")->getPosition(), kOnTheDropTarget);  // poured: it clicks, it stays
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(standsAt(node("bottle"), {cap.x, cap.y - kBottleUnderCap}));
}

TEST_F(Laundry, TheMachineButtonWorksOnlyOnceTheDetergentIsIn) {
    fillWithWater();
    pressTheMachineButton();
    pourDetergent();
    seconds(7);
    // Seven of the pour's 8 s have passed, so this press comes one second too early and must do as
    // little as the one before the detergent.
    pressTheMachineButton();
    EXPECT_EQ(sparkles(), 0u);
    EXPECT_FALSE(node("nextButton")->isVisible());
    EXPECT_EQ(drumCloth(0)->getNumberOfRunningActions(), 0u);
}

TEST_F(Laundry, StartingTheMachineTurnsTheDrumStartsTheCountdownAndShowsTheNextButton) {
    fillTheMachine();
    pressTheMachineButton();
    EXPECT_EQ(sparkles(), 1u);
    EXPECT_TRUE(sparkle()->isActive());
    EXPECT_TRUE(standsAt(sparkle(), kSparkleCentre));
    EXPECT_TRUE(node("nextButton")->isVisible());
    for (int i = 0; i < kDrumClothCount; ++i) EXPECT_EQ(drumCloth(i)->getNumberOfRunningActions(), 1u);
    seconds(0.5f);
    // A full turn takes one second, so half a second gives 180 degrees. At 60 frames a second each
    // frame turns 6 degrees, and the tolerance of 12 allows for two frames.
    EXPECT_NEAR(std::fmod(drumCloth(0)->getRotation(), 360.0f), 180, 12);  // half a turn
    EXPECT_EQ(countdownLabel()->getString(), "");
    seconds(0.5f);
    EXPECT_EQ(countdownLabel()->getString(), "8843");
}

TEST_F(Laundry, ASecondPressAddsOneMoreTurnAndKeepsTheCountdownGoing) {
    fillTheMachine();
    pressTheMachineButton();
    seconds(2);
    EXPECT_EQ(countdownLabel()->getString(), "8842");
    pressTheMachineButton();
    EXPECT_EQ(sparkles(), 2u);
    for (int i = 0; i < kDrumClothCount; ++i) EXPECT_EQ(drumCloth(i)->getNumberOfRunningActions(), 2u);
    seconds(1);
    // Three seconds after the first press the label has dropped by three from 8844. A second timer
    // would have taken it lower, and a restarted count would read higher.
    EXPECT_EQ(countdownLabel()->getString(), "8841");  // one timer, at the same interval
}

// Every press adds one more endless turn to each drum sprite, so the drum turns faster.
class LaundryMachinePresses : public Laundry, public testing::WithParamInterface<int> {};

TEST_P(LaundryMachinePresses, EachPressMakesTheDrumTurnFaster) {
    fillTheMachine();
    const int presses = GetParam();
    for (int press = 0; press < presses; ++press) pressTheMachineButton();
    std::vector<float> before;
    before.reserve(kDrumClothCount);
    // Read after the presses, so only the turning of the next quarter second is measured: 90
    // degrees for each press, 270 for three.
    for (int i = 0; i < kDrumClothCount; ++i) before.push_back(drumCloth(i)->getRotation());
    seconds(0.25f);
    for (int i = 0; i < kDrumClothCount; ++i)
        EXPECT_NEAR(drumCloth(i)->getRotation() - before[i], 90.0f * presses, 1) << "cloth " << i;
}

INSTANTIATE_TEST_SUITE_P(Presses, LaundryMachinePresses, testing::Values(1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "_presses"; });

TEST_F(Laundry, TheCountdownStopsAtZero) {
    auto* room = layerAs<laundaryScene>();
    ASSERT_NE(room, nullptr);
    // Each call to setTime lowers the count by one, so 8843 calls leave 1. Calling it directly
    // spares the test from stepping through 8844 seconds, almost two and a half hours of scene
    // time.
    for (int step = 0; step < kCountdownStart - 1; ++step) room->setTime(1);
    EXPECT_EQ(countdownLabel()->getString(), "1");
    room->setTime(1);
    EXPECT_EQ(countdownLabel()->getString(), "0");
    room->setTime(1);
    EXPECT_EQ(countdownLabel()->getString(), "0");
}

TEST_F(Laundry, TheNextButtonLeadsToTheHangingOnlyOnceShown) {
    tap(kOnTheNextButton);
    EXPECT_EQ(sparkles(), 0u);
    // One second outlasts the 0.5 s transition, so a scene change set off by the hidden button
    // would show in the next check.
    frames(kFramesPerSecond);
    EXPECT_EQ(runningSceneName(), "laundaryScene");

    fillTheMachine();
    pressTheMachineButton();
    // Removes the sparkle of the machine's start, leaving only the next button's own to be
    // counted.
    trace_.clear();
    down(kOnTheNextButton);
    EXPECT_TRUE(standsAt(sparkle(), kOnTheNextButton));
    EXPECT_EQ(sparkles(), 1u);
    frames();
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 HangingScene"), 1u);
    frames(kFramesPerSecond);
    EXPECT_EQ(runningSceneName(), "HangingScene");
}
