#include "support/SceneFixture.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The hanging's numbers as its rules give them: the basket every cloth lies in, the six
// markers on the line and how far below its marker a hung cloth hangs.
constexpr size_t kClothCount = 6;
constexpr Vec2 kInTheBasket{777, 115};
constexpr std::array<Vec2, kClothCount> kHangPointPositions = {{
    {148.74f, 427},
    {267, 413},
    {375.4f, 402},
    {497.35f, 395},
    {619.3f, 394},
    {752.02f, 391},
}};
constexpr float kHangDrop = 50;
constexpr Vec2 kOnTheBasket{777, 140};  // on the clothes, above the basket's front
constexpr int kOneSecond = 60;

Vec2 hangingSpot(size_t cloth) { return {kHangPointPositions[cloth].x, kHangPointPositions[cloth].y - kHangDrop}; }

}  // namespace

class Hanging : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        start("HangingScene");
        frames();
    }

    Sprite* cloth(size_t i) const { return sprite(entry("clothes", i)); }
    Sprite* nextButton() const { return sprite("nextButton"); }

    // Takes the top cloth from the basket to its marker, 40 points below it.
    void hangNext(size_t cloth) {
        drag(kOnTheBasket, {kHangPointPositions[cloth].x, kHangPointPositions[cloth].y - 40});
    }
};

TEST_F(Hanging, LaysOutSixStackedClothesWithTheFirstOnTopAndTheButtonHidden) {
    EXPECT_EQ(errors_, std::vector<std::string>{});
    for (size_t i = 0; i < kClothCount; ++i) {
        EXPECT_TRUE(standsAt(cloth(i), kInTheBasket));
        EXPECT_EQ(cloth(i)->getLocalZOrder(), 7 - static_cast<int>(i));
        const Sprite* marker = sprite(entry("hangPoints", i));
        EXPECT_TRUE(standsAt(marker, kHangPointPositions[i]));
        EXPECT_EQ(marker->getLocalZOrder(), 6);
    }
    EXPECT_GT(sprite("basketFront")->getLocalZOrder(), cloth(0)->getLocalZOrder());
    EXPECT_FALSE(nextButton()->isVisible());
    EXPECT_EQ(nextButton()->getNumberOfRunningActions(), 1u);  // pulsing while hidden
    EXPECT_EQ(nextButton()->getLocalZOrder(), 25);
}

TEST_F(Hanging, TheClothesHangInOrderSilentlyAndTheSixthShowsThePulsingButton) {
    for (size_t i = 0; i < kClothCount; ++i) {
        down(kOnTheBasket);
        const Vec2 over{kHangPointPositions[i].x + 30, kHangPointPositions[i].y - 20};
        move(over);
        up(over);
        EXPECT_TRUE(standsAt(cloth(i), hangingSpot(i)));
        EXPECT_EQ(cloth(i)->getLocalZOrder(), 7 - static_cast<int>(i));  // it keeps its z-order
        for (size_t later = i + 1; later < kClothCount; ++later) EXPECT_TRUE(standsAt(cloth(later), kInTheBasket));
        EXPECT_EQ(nextButton()->isVisible(), i == kClothCount - 1) << "after cloth " << i;
    }
    for (const std::string& event : traceEvents()) EXPECT_NE(event.rfind("sound ", 0), 0u) << event;
    EXPECT_FALSE(particles("starParticle")->isActive());
    frames(kOneSecond);
    EXPECT_GT(nextButton()->getScale(), 1.4f);
}

TEST_F(Hanging, ACarriedClothFollowsTheFingerUntilItsBoxReachesItsMarker) {
    down(kOnTheBasket);
    move({500, 250});
    EXPECT_TRUE(standsAt(cloth(0), {500, 250}));
    EXPECT_TRUE(standsAt(cloth(1), kInTheBasket));  // only the top cloth is taken from the stack
    move({148.74f, 427 - 49});
    EXPECT_TRUE(standsAt(cloth(0), hangingSpot(0)));
    move({300, 200});  // hung: it no longer follows
    EXPECT_TRUE(standsAt(cloth(0), hangingSpot(0)));
}

struct ShortDrop {
    const char* label;
    Vec2 letGoAt;
};
void PrintTo(const ShortDrop& c, std::ostream* out) { *out << c.label; }

class HangingShortDrops : public Hanging, public testing::WithParamInterface<ShortDrop> {};

// The first cloth let go anywhere but over its own marker goes back into the basket, and
// the same cloth is still the one to take.
TEST_P(HangingShortDrops, TheClothJumpsBackIntoTheBasket) {
    drag(kOnTheBasket, GetParam().letGoAt);
    EXPECT_TRUE(standsAt(cloth(0), kInTheBasket));
    hangNext(0);
    EXPECT_TRUE(standsAt(cloth(0), hangingSpot(0)));
    EXPECT_TRUE(standsAt(cloth(1), kInTheBasket));
}

INSTANTIATE_TEST_SUITE_P(Drops, HangingShortDrops,
                         testing::Values(ShortDrop{"just_short_of_its_marker", {148.74f, 427 - 51}},
                                         ShortDrop{"over_the_second_marker", {267, 413 - 40}},
                                         ShortDrop{"over_the_last_marker", {752.02f, 391 - 40}},
                                         ShortDrop{"on_the_lawn", {300, 100}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Hanging, AHungClothCannotBeTakenAgainAndNothingIsCountedTwice) {
    hangNext(0);
    for (int attempt = 0; attempt < 6; ++attempt) drag(hangingSpot(0), {148.74f, 427 - 40});
    EXPECT_TRUE(standsAt(cloth(0), hangingSpot(0)));
    for (size_t i = 1; i < kClothCount - 1; ++i) hangNext(i);
    EXPECT_FALSE(nextButton()->isVisible());  // five hung, whatever the hung cloth was dragged
    hangNext(kClothCount - 1);
    EXPECT_TRUE(nextButton()->isVisible());
}

// Where the sixth cloth hangs: a child dragging it there is not thrown out of the room.
TEST_F(Hanging, TheHiddenNextButtonsPlaceKeepsTheChildInTheRoom) {
    ASSERT_FALSE(nextButton()->isVisible());
    down({800, 310});
    EXPECT_FALSE(particles("starParticle")->isActive());
    EXPECT_EQ(sparkles(), 0u);
    frames(kOneSecond);
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 SelectionScene"), 0u);
    EXPECT_EQ(runningSceneName(), "HangingScene");
}
