/*
 * Plays the bedroom by touch and checks how its tools, loose pieces, hints and dirty spots answer.
 * Every test starts the room anew, finds sprites by their member names and drives them with taps,
 * drags and held touches; the results are read from positions, visibility, and the counts of
 * clicks and sparkles. Cases that differ only in their numbers are parameterised suites built on
 * the same fixture. Moves that take time, such as a tool sliding in or a piece turning, need
 * frames to pass before their end state can be checked.
 */
#include "support/SceneFixture.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counted in frames, the unit that frames() takes.
constexpr int kOneSecond = 60;

// The tool bar buttons and the hidden place of the next button.
constexpr Vec2 kClothButton{33.79f, 456.58f};
constexpr Vec2 kSpongeButton{33.79f, 380.70f};
// This button is hidden, yet a tap here still calls up the duster.
constexpr Vec2 kDusterButton{34.64f, 296.84f};
constexpr Vec2 kNextButton{800, 500};
constexpr Vec2 kToolPlace{500, 200};
constexpr Vec2 kEmptyWall{600, 610};  // nothing of the room's pieces is here

// Entry i is the position of the room's `tool2Spots[i]`, which the sponge wipes; the array below
// does the same for the cloth and `tool1Spots`.
constexpr Vec2 kTool2Spots[] = {{275.93f, 269.88f}, {900, 445}, {600, 532}};
constexpr Vec2 kTool1Spots[] = {{828.54f, 258.90f}, {598, 564}, {756, 564}};

}  // namespace

class BedRoom : public SceneFixture {
protected:
    // The base fixture has to be ready before the room is started in it.
    void SetUp() override {
        SceneFixture::SetUp();
        start("BedRoomScene");
    }

    // Piece n is items[n - 1].
    Sprite* piece(int n) const { return sprite(entry("items", n - 1)); }
    // Returns a copy, so a position saved before a drag still tells where the piece used to lie.
    Vec2 at(int n) const { return piece(n)->getPosition(); }
    ParticleSystem* sparkle() const { return particles("starParticle"); }

    // Picks piece n up where it lies and lets it go at `to`.
    void carry(int n, Vec2 to) { drag(at(n), to); }

    // Calls up the sponge and holds it: the touch stays down.
    void holdSponge() {
        // The sponge stands at its place as soon as the button is tapped, so the touch can follow
        // without a wait.
        tap(kSpongeButton);
        down(kToolPlace);
    }
    // Unlike the sponge, the cloth turns and slides in for about a second. The touch goes down
    // after 62 frames, when the cloth has reached its place; the two extra frames are a margin.
    // The caller must end the touch if the test needs the cloth released.
    void holdCloth() {
        tap(kClothButton);
        frames(kOneSecond + 2);
        down(kToolPlace);
    }
};

TEST_F(BedRoom, BuildsEveryNamedMemberFromThePackAndHidesTheBanner) {
    EXPECT_EQ(host->count(HostMethod::HideAddBanner), 1u);
    EXPECT_EQ(errors_, std::vector<std::string>{});
    for (const char* name :
         {"background", "hintHand", "nextButton", "items[0]", "items[45]", "toolButtons[2]", "tool1Spots[2]",
          "tool2Spots[2]", "target1", "target3", "target21", "target24", "target27", "target37", "starParticle"})
        EXPECT_NE(node(name), nullptr) << name;
    EXPECT_FALSE(sprite("nextButton")->isVisible());
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    EXPECT_FALSE(sparkle()->isActive());
}

TEST_F(BedRoom, ThePlaceOfTheHiddenNextButtonKeepsTheChildInTheRoom) {
    ASSERT_FALSE(sprite("nextButton")->isVisible());
    tap(kNextButton);
    EXPECT_EQ(clicks(), 0u);
    frames(kOneSecond);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    EXPECT_EQ(runningSceneName(), "BedRoomScene");
}

// One tool's button and the state expected `framesAfter` frames after the tap: which piece shows,
// where it stands and how far it is turned. Zero frames means the tool must be there at once.
struct ToolCallUp {
    const char* label;
    Vec2 button;
    int piece;
    int framesAfter;
    Vec2 place;
    float rotation;
};
// GoogleTest finds this overload through the argument's type and prints the label for a parameter
// instead of its raw bytes. It must stay in the same namespace as the struct.
void PrintTo(const ToolCallUp& c, std::ostream* out) { *out << c.label; }

class BedRoomTools : public BedRoom, public testing::WithParamInterface<ToolCallUp> {};

TEST_P(BedRoomTools, ItsButtonCallsTheToolUpWithOneClick) {
    const ToolCallUp& tool = GetParam();
    tap(tool.button);
    frames(tool.framesAfter);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(piece(tool.piece)->isVisible());
    EXPECT_TRUE(standsAt(piece(tool.piece), tool.place));
    EXPECT_FLOAT_EQ(piece(tool.piece)->getRotation(), tool.rotation);
}

INSTANTIATE_TEST_SUITE_P(
    Bar, BedRoomTools,
    testing::Values(
        ToolCallUp{"cloth_turns_then_slides_in", kClothButton, 28, kOneSecond + 2, kToolPlace, 183},
        ToolCallUp{"sponge_is_put_there_at_once", kSpongeButton, 35, 0, kToolPlace, 0},
        ToolCallUp{"hidden_third_button_slides_the_duster_in", kDusterButton, 36, kOneSecond + 2, {320, 480}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Hidden does not mean dead: the duster case of the suite above taps this button's place and gets
// its tool.
TEST_F(BedRoom, TheThirdToolButtonIsHidden) {
    EXPECT_FALSE(sprite("toolButtons[2]")->isVisible());
    EXPECT_TRUE(sprite("toolButtons[0]")->isVisible());
    EXPECT_TRUE(sprite("toolButtons[1]")->isVisible());
}

// For both tools the release hides the piece and a new tap shows it immediately. The position can
// be checked right away only for the sponge; the cloth first needs its slide.
TEST_F(BedRoom, ReleasingAWipingToolHidesItAndItsButtonBringsItBack) {
    holdSponge();
    move({400, 300});
    up({400, 300});
    EXPECT_FALSE(piece(35)->isVisible());
    tap(kSpongeButton);
    EXPECT_TRUE(piece(35)->isVisible());
    EXPECT_TRUE(standsAt(piece(35), kToolPlace));

    holdCloth();
    move({400, 300});
    up({400, 300});
    EXPECT_FALSE(piece(28)->isVisible());
    tap(kClothButton);
    EXPECT_TRUE(piece(28)->isVisible());
    frames(kOneSecond + 2);
    EXPECT_TRUE(standsAt(piece(28), kToolPlace));
}

// The switch works once. The first touch counts two clicks and hides the lamp, and a later tap
// adds a single click without bringing the lamp back.
TEST_F(BedRoom, TheLightSwitchTurnsTheLampOffOnTheFirstTouchOnly) {
    const Vec2 lightSwitch = at(17);
    ASSERT_TRUE(piece(34)->isVisible());
    down(lightSwitch);
    EXPECT_FALSE(piece(34)->isVisible());
    EXPECT_EQ(clicks(), 2u);  // picked, then switched
    move({200, 500});
    up({200, 500});
    EXPECT_TRUE(standsAt(piece(17), lightSwitch));  // used up: it does not follow the finger

    tap(lightSwitch);
    EXPECT_EQ(clicks(), 3u);  // only the hint step's click; nothing is picked any more
    EXPECT_FALSE(piece(34)->isVisible());
}

// Two pieces that share one container. `target` is where the finger lets go, `rest` where the
// piece then lies, and `sparklePoint` where the effect plays: for the basket, a drop at (269.92,
// 176.24) rests at (285, 143) and sparkles 20 points higher, at (285, 163).
struct GroupDrop {
    const char* label;
    int first;
    int second;
    Vec2 target;
    Vec2 rest;
    Vec2 sparklePoint;
};
void PrintTo(const GroupDrop& c, std::ostream* out) { *out << c.label; }

class BedRoomGroups : public BedRoom, public testing::WithParamInterface<GroupDrop> {};

TEST_P(BedRoomGroups, TwoPiecesOfTheGroupRestOnTheSameSpot) {
    const GroupDrop& drop = GetParam();
    carry(drop.first, drop.target);
    EXPECT_TRUE(standsAt(piece(drop.first), drop.rest));
    EXPECT_EQ(piece(drop.first)->getLocalZOrder(), 2);
    EXPECT_TRUE(standsAt(sparkle(), drop.sparklePoint));
    EXPECT_TRUE(sparkle()->isActive());
    EXPECT_EQ(sparkles(), 1u);

    carry(drop.second, drop.target);
    EXPECT_TRUE(standsAt(piece(drop.second), drop.rest));
    // The second arrival must not push the first one away; both lie on exactly the same spot.
    EXPECT_TRUE(standsAt(piece(drop.first), drop.rest));
    EXPECT_EQ(piece(drop.second)->getLocalZOrder(), 2);
    EXPECT_EQ(sparkles(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Containers, BedRoomGroups,
                         testing::Values(GroupDrop{"laundry_basket", 3, 5, {269.92f, 176.24f}, {285, 143}, {285, 163}},
                                         GroupDrop{"toy_box", 1, 43, {532.31f, 105.35f}, {530, 71}, {530, 81}}),
                         [](const auto& info) { return std::string(info.param.label); });

// A piece with a resting pose of its own. `hint` is empty for a piece that shows no hand when
// touched, and `restingZ` and `rotation` describe the pose once the piece has settled.
struct OwnPlace {
    const char* label;
    int piece;
    Vec2 target;
    Vec2 rest;
    Vec2 sparklePoint;
    int restingZ;
    float rotation;
    std::optional<Vec2> hint;
};
void PrintTo(const OwnPlace& c, std::ostream* out) { *out << c.label; }

class BedRoomPlaces : public BedRoom, public testing::WithParamInterface<OwnPlace> {};

// Follows a single touch from start to end: the hand appears on the press, if the piece has a
// hint, and is gone after the release. Position and sparkle are right at once, whereas the angle
// is read only after a second, when the turn has finished.
TEST_P(BedRoomPlaces, TouchedItShowsItsHintAndCarriedOverItsTargetItRestsInItsPose) {
    const OwnPlace& place = GetParam();
    down(at(place.piece));
    EXPECT_EQ(sprite("hintHand")->isVisible(), place.hint.has_value());
    if (place.hint) {
        EXPECT_TRUE(standsAt(sprite("hintHand"), *place.hint));
    }
    move(place.target);
    up(place.target);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    EXPECT_TRUE(standsAt(piece(place.piece), place.rest));
    EXPECT_TRUE(standsAt(sparkle(), place.sparklePoint));
    EXPECT_EQ(sparkles(), 1u);
    frames(kOneSecond);
    EXPECT_FLOAT_EQ(piece(place.piece)->getRotation(), place.rotation);
    EXPECT_EQ(piece(place.piece)->getLocalZOrder(), place.restingZ);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, BedRoomPlaces,
    testing::Values(
        OwnPlace{"photo_frame", 21, {741.79f, 290.59f}, {722.98f, 311.01f}, {722, 325}, 15, -90, std::nullopt},
        OwnPlace{"first_book", 24, {142.53f, 415.84f}, {136.62f, 390.91f}, {136, 400}, 15, -75, Vec2{141.68f, 570.59f}},
        OwnPlace{"second_book",
                 25,
                 {142.53f, 415.84f},
                 {145.03f, 404.87f},
                 {140, 400},
                 15,
                 -75,
                 Vec2{141.68f, 570.59f}},
        OwnPlace{"ukulele", 27, {748.09f, 370.88f}, {776.09f, 344.88f}, {776, 354}, 15, -90, Vec2{748.09f, 370.88f}},
        OwnPlace{"pillow", 37, {622.23f, 304.03f}, {600.30f, 278.07f}, {620, 290}, 2, 0, Vec2{618.86f, 326.99f}},
        OwnPlace{"sock_into_the_basket", 4, {269.92f, 176.24f}, {285, 143}, {285, 163}, 2, 0, Vec2{299.25f, 250.08f}},
        OwnPlace{"bunny_into_the_toy_box", 2, {532.31f, 105.35f}, {530, 71}, {530, 81}, 2, 0, Vec2{527.89f, 236.11f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BedRoom, APlacedPieceUnderTheFingerIsNeitherPickedNorHintedButStillClicks) {
    carry(24, {142.53f, 415.84f});
    frames(kOneSecond);
    const Vec2 rest = at(24);
    // Carrying the piece into place has already made clicks, so only the difference counts.
    const size_t before = clicks();
    down(rest);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
    move({300, 300});
    up({300, 300});
    EXPECT_TRUE(standsAt(piece(24), rest));
}

// The touch must remove the pulse action without resetting the scale. A piece caught at 1.15, say,
// has to stay at 1.15 for the 20 frames that follow.
TEST_F(BedRoom, TouchingAPulsingPieceFreezesItAtItsScaleOfThatMoment) {
    frames(15);  // a quarter of the way up the pulse
    const float scale = piece(1)->getScale();
    ASSERT_GT(scale, 1.1f);
    down(at(1));
    EXPECT_EQ(piece(1)->getNumberOfRunningActions(), 0u);
    frames(20);
    EXPECT_FLOAT_EQ(piece(1)->getScale(), scale);
}

// Two pieces whose boxes overlap in the untouched room, named by their numbers. The lower number
// wins the pick, whatever the hint does.
struct Overlap {
    const char* label;
    int lower;
    int higher;
    Vec2 hint;  // where the hand goes: over the first piece under the finger that has one
};
void PrintTo(const Overlap& c, std::ostream* out) { *out << c.label; }

class BedRoomOverlaps : public BedRoom, public testing::WithParamInterface<Overlap> {};

TEST_P(BedRoomOverlaps, TheLowerNumberedPieceIsPicked) {
    const Overlap& overlap = GetParam();
    const Rect a = piece(overlap.lower)->getBoundingBox();
    const Rect b = piece(overlap.higher)->getBoundingBox();
    // The middle of the area both boxes share: on each axis, halfway between the larger minimum
    // and the smaller maximum. Boxes from 100 to 200 and from 160 to 300 share 160 to 200, which
    // gives 180. If they did not meet, the result would fall in the gap between them, and the
    // assertion below stops the test.
    const Vec2 point{(std::max(a.minX(), b.minX()) + std::min(a.maxX(), b.maxX())) / 2,
                     (std::max(a.minY(), b.minY()) + std::min(a.maxY(), b.maxY())) / 2};
    ASSERT_TRUE(a.containsPoint(point) && b.containsPoint(point)) << "the two pieces no longer overlap";
    const Vec2 higherAt = at(overlap.higher);

    down(point);
    // Hint and pick are decided separately. The photo frame, 21, has no hint, so the hand goes to
    // the pillow's, 37, although it is the frame that gets picked.
    EXPECT_TRUE(standsAt(sprite("hintHand"), overlap.hint));
    move(kEmptyWall);
    up(kEmptyWall);
    EXPECT_TRUE(standsAt(piece(overlap.lower), kEmptyWall));
    EXPECT_TRUE(standsAt(piece(overlap.higher), higherAt));
}

INSTANTIATE_TEST_SUITE_P(Pieces, BedRoomOverlaps,
                         testing::Values(Overlap{"shorts_over_blocks", 9, 44, {299.25f, 250.08f}},
                                         Overlap{"frame_without_hint_over_pillow", 21, 37, {618.86f, 326.99f}}),
                         [](const auto& info) { return std::string(info.param.label); });

// Cancelling does not let go. Piece 3 stays picked, so the next touch, which picks piece 7, drags
// both to the same point. Its normal release drops both, and the third touch moves neither.
TEST_F(BedRoom, ACancelledTouchLeavesItsPiecePickedForTheNextTouch) {
    down(at(3));
    move({700, 300});
    cancel(700, 300);
    frames(5);
    EXPECT_TRUE(standsAt(piece(3), {700, 300}));

    down(at(7));
    move({250, 560});
    EXPECT_TRUE(standsAt(piece(3), {250, 560}));
    EXPECT_TRUE(standsAt(piece(7), {250, 560}));
    up({250, 560});

    down(kEmptyWall);
    move({260, 570});
    EXPECT_TRUE(standsAt(piece(3), {250, 560}));
}

// Only a release puts the tool away, and it need not be the touch that held it: pressing and
// lifting on the empty wall is enough to hide the sponge left over from the cancelled touch.
TEST_F(BedRoom, ACancelledTouchLeavesTheToolShown) {
    holdSponge();
    move({400, 300});
    cancel(400, 300);
    EXPECT_TRUE(piece(35)->isVisible());
    down(kEmptyWall);
    up(kEmptyWall);
    EXPECT_FALSE(piece(35)->isVisible());
}

TEST_F(BedRoom, TheSpongeFadesASpotForTwentyFourRubsAndTakesItAwayWithTheTwentyFifth) {
    Sprite* spot = sprite("tool2Spots[0]");
    holdSponge();
    rub(kTool2Spots[0], 24);
    // Each rub takes 10 off the opacity: 255 - 24 * 10 = 15. The 25th rub hides the spot instead
    // of leaving it at 5.
    EXPECT_EQ(spot->getOpacity(), 15);
    EXPECT_TRUE(spot->isVisible());
    EXPECT_EQ(sparkles(), 0u);

    rub(kTool2Spots[0], 1);
    EXPECT_FALSE(spot->isVisible());
    EXPECT_EQ(sparkles(), 1u);
    EXPECT_TRUE(standsAt(sparkle(), kTool2Spots[0]));
    EXPECT_TRUE(sparkle()->isActive());

    rub(kTool2Spots[0], 3);  // a spot that is gone stays gone and sounds no more
    EXPECT_EQ(sparkles(), 1u);
}

// Two of the sponge's three spots are enough; the third is never rubbed here. The button comes
// with the very rub that removes the second spot, before the sponge is released, and the release
// does not hide it again.
TEST_F(BedRoom, TheNextButtonShowsWhenTheSecondSpotOfTheSpongeGoes) {
    holdSponge();
    rub(kTool2Spots[0], 25);
    EXPECT_FALSE(sprite("nextButton")->isVisible());
    rub(kTool2Spots[1], 24);
    EXPECT_FALSE(sprite("nextButton")->isVisible());
    rub(kTool2Spots[1], 1);
    EXPECT_TRUE(sprite("nextButton")->isVisible());
    up(kTool2Spots[1]);
    EXPECT_TRUE(sprite("nextButton")->isVisible());
}

// Rubs away all three of the cloth's spots, 25 rubs each, with one sparkle for each spot. The next
// button stays hidden throughout, so progress depends on the sponge and not on the cloth.
TEST_F(BedRoom, TheClothWipesItsSpotsButNeverShowsTheNextButton) {
    holdCloth();
    for (int i = 0; i < 3; ++i) {
        rub(kTool1Spots[i], 25);
        EXPECT_FALSE(sprite(entry("tool1Spots", i))->isVisible()) << i;
    }
    EXPECT_EQ(sparkles(), 3u);
    EXPECT_FALSE(sprite("nextButton")->isVisible());
}
