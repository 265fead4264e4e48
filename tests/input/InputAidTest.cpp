// The input aid over a small table: a thing the finger carries (it follows the finger's
// moves, as the rooms' things do), a button that does not follow, and a log of every
// touch and key the scene hears.
#include "engine/input/InputAid.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

#include <SDL.h>

#include <cmath>

using namespace engine;

namespace {

// Rounds to whole points and gives text, so a glide that stops at 399.9998 still reads "400" and a
// failed comparison shows the place in plain figures.
std::string at(Vec2 p) { return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)); }

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Each began returns true, so the table claims the touch wherever it lands and hears its moves and
// its end. Moves are kept apart from events: a test can then compare the whole list of begins and
// ends without knowing how many moves came between them.
class Table : public Layer {
public:
    Sprite* thing = nullptr;
    Sprite* button = nullptr;
    std::vector<std::string> events;
    std::vector<Vec2> moves;
    std::vector<KeyCode> keys;

    bool init() override {
        thing = addSized({200, 200});
        button = addSized({100, 500});
        auto touches = std::make_unique<EventListenerTouchOneByOne>();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            events.push_back("began " + at(t->getLocation()));
            // Decided afresh at each began, from where the thing lies at that moment; an end or a
            // cancel leaves the flag as it was.
            carrying_ = thing->getBoundingBox().containsPoint(t->getLocation());
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) {
            moves.push_back(t->getLocation());
            // Adding the delta instead of taking the finger's place keeps the grip: a thing caught
            // 5 points off its position stays 5 points off.
            if (carrying_) thing->setPosition(thing->getPosition() + t->getDelta());
        };
        touches->onTouchEnded = [this](Touch* t, Event*) { events.push_back("ended " + at(t->getLocation())); };
        touches->onTouchCancelled = [this](Touch*, Event*) { events.push_back("cancelled"); };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(touches), this);
        setKeyboardEnabled(true);
        return true;
    }
    // Only releases are logged, so a full stroke of a key gives one entry and a press alone gives
    // none.
    void onKeyReleased(KeyCode key, Event*) override { keys.push_back(key); }

private:
    Sprite* addSized(Vec2 position) {
        auto sprite = Sprite::create();
        sprite->setTextureRect({0, 0, 40, 40});
        sprite->setPosition(position);
        return addChild(std::move(sprite));
    }
    bool carrying_ = false;
};

}  // namespace

class InputAidTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        director().addOverlay(&aid, OverlayOrder::Pointer);
        table = runTable();
    }
    // init() is called by hand because make_unique only constructs: without it thing and button
    // stay null and no touch is heard. The scene owns the layer, so the pointer is good only while
    // that scene lives, and a second call does not update the member table.
    Table* runTable() {
        auto scene = Scene::create();
        auto layer = std::make_unique<Table>();
        layer->init();
        Table* raw = scene->addChild(std::move(layer));
        director().replaceScene(std::move(scene));
        frames();
        return raw;
    }
    // A press: held past the tap time without moving.
    void press(Vec2 p, float heldSeconds = 0.5f) {
        down(p);
        // The default of 0.5 s is enough for a press; a test below finds that 0.3 s is not yet
        // one.
        seconds(heldSeconds);
        up(p);
    }
    void key(KeyCode code, bool pressed) {
        pressed ? runtime().keyPressed(code) : runtime().keyReleased(code);
        frames();
    }
    using Events = std::vector<std::string>;

    InputAid aid;
    Table* table = nullptr;
};

// The release of Space comes without a press and still reaches the table, whereas in Keys mode the
// same key is the pointer's finger and is kept back.
TEST_F(InputAidTest, DirectLetsEverythingThroughAsItIs) {
    down(50, 60);
    move(51, 60);
    up(51, 60);
    key(KeyCode::Space, false);
    EXPECT_EQ(table->events, (Events{"began 50,60", "ended 51,60"}));
    EXPECT_EQ(table->keys, std::vector<KeyCode>{KeyCode::Space});
}

TEST_F(InputAidTest, TapsOnlyKeepsTapsAndRealDragsAsTheyAre) {
    aid.setMode(InputMode::Taps);
    down(50, 60);
    move(55, 60);  // a tremble is no drag
    up(55, 60);
    // The end is reported at 50,60, where the finger went down, not at 55,60 where it was lifted.
    EXPECT_EQ(table->events, (Events{"began 50,60", "ended 50,60"}));

    table->events.clear();
    down(200, 200);
    move(220, 200);
    move(260, 200);
    up(260, 200);
    EXPECT_EQ(table->events, (Events{"began 200,200", "ended 260,200"}));
    // The thing covers the full 60 points, so whatever was held back while the drag was still in
    // doubt is made up for.
    EXPECT_EQ(at(table->thing->getPosition()), "260,200");
    EXPECT_FALSE(aid.finger());
}

TEST_F(InputAidTest, APressHoldsTheFingerAndATapGlidesItThereInShortStepsAndLetsGo) {
    aid.setMode(InputMode::Taps);
    down(200, 200);
    seconds(0.3f);
    EXPECT_TRUE(table->events.empty()) << "not yet a press";
    seconds(0.2f);
    up(200, 200);
    EXPECT_EQ(table->events, Events{"began 200,200"});
    ASSERT_TRUE(aid.finger());
    EXPECT_EQ(at(*aid.finger()), "200,200");

    tap({400, 200});
    const size_t movesAfterTwoFrames = table->moves.size();
    EXPECT_LE(movesAfterTwoFrames, 2u) << "one move a frame";
    frames(30);
    EXPECT_EQ(table->events, (Events{"began 200,200", "ended 400,200"}));
    // 200 points in 25 moves is 8 points a move. The count depends on both the distance and the
    // glide's step, so a change to either changes it.
    ASSERT_EQ(table->moves.size(), 25u);
    // Starts from the held finger's place, so that the first move is measured too and a jump at
    // the start would fail.
    Vec2 from(200, 200);
    for (Vec2 step : table->moves) {
        EXPECT_LE(distance(from, step), TapsOnlyAid::kGlideStep + 0.01f);
        from = step;
    }
    EXPECT_EQ(at(table->thing->getPosition()), "400,200");
    EXPECT_FALSE(aid.finger());
}

TEST_F(InputAidTest, APressWhileHeldGlidesThereRubsCirclesAndStaysHeldUntilATapNearIt) {
    aid.setMode(InputMode::Taps);
    press({200, 200});
    down(300, 200);
    seconds(1.5f);
    // Copied before the finger is lifted, because the held finger then returns to the middle at
    // 300,200 and later moves need not lie on the circle.
    const std::vector<Vec2> glideAndRub = table->moves;
    up(300, 200);
    frames(2);
    ASSERT_GT(glideAndRub.size(), 30u);
    // Only the last 16 moves are checked. At 60 frames a second 1.5 s is 90 frames: up to 30 go by
    // before the press counts and about 13 on the glide of 100 points, which leaves well over 16
    // for rubbing.
    for (size_t i = glideAndRub.size() - 16; i < glideAndRub.size(); ++i)
        EXPECT_NEAR(distance(glideAndRub[i], {300, 200}), TapsOnlyAid::kRubRadius, 0.01f) << i;
    ASSERT_TRUE(aid.finger());
    EXPECT_EQ(at(*aid.finger()), "300,200") << "held where the press was";

    // About 7 points from the finger, which is near enough to let go. The tap is used up by that:
    // the end comes at 300,200 and no began follows at 305,205.
    tap({305, 205});
    EXPECT_EQ(table->events, (Events{"began 200,200", "ended 300,200"}));
}

TEST_F(InputAidTest, AHeldFingerIsLetGoAfterFiveIdleSecondsAndCancelledByBackWhichGoesNoFurther) {
    aid.setMode(InputMode::Taps);
    press({200, 200});
    // The press itself lasted 0.5 s, so idle time counted from its down would already be 5.4 s
    // here and the finger would be gone.
    seconds(4.9f);
    EXPECT_TRUE(aid.finger());
    seconds(0.2f);
    EXPECT_EQ(table->events, (Events{"began 200,200", "ended 200,200"}));

    press({200, 200});
    key(KeyCode::Back, true);
    key(KeyCode::Back, false);
    EXPECT_EQ(table->events.back(), "cancelled");
    // Since the table logs releases, an empty list shows that the release of Back was held back as
    // well as its press.
    EXPECT_TRUE(table->keys.empty());
    key(KeyCode::Back, true);
    key(KeyCode::Back, false);
    EXPECT_EQ(table->keys, std::vector<KeyCode>{KeyCode::Back}) << "with no finger held, back is back";
}

// A long press on a button leaves a finger that carries nothing: the press on the thing
// then takes the thing instead of gliding the button's finger over to it.
TEST_F(InputAidTest, AFingerHeldOnSomethingThatDoesNotFollowItIsLetGoAndTheNextPressStandsAlone) {
    aid.setMode(InputMode::Taps);
    press({100, 500});
    press({200, 200});
    ASSERT_GE(table->events.size(), 3u);
    EXPECT_EQ(table->events[0], "began 100,500");
    // rfind with position 0 asks whether the text starts with "ended "; where the button's finger
    // ended is left open.
    EXPECT_EQ(table->events[1].rfind("ended ", 0), 0u);
    EXPECT_EQ(table->events[2], "began 200,200");
    ASSERT_TRUE(aid.finger());
    EXPECT_EQ(at(*aid.finger()), "200,200");

    tap({400, 300});
    // From 200,200 to 400,300 is about 224 points, some 28 moves of 8 points, so 40 frames are
    // enough to arrive.
    frames(40);
    EXPECT_EQ(at(table->thing->getPosition()), "400,300") << "the thing was carried";
}

TEST_F(InputAidTest, ATapAfterTheThingLeftTheFingerOrAfterRubbingIsAnOrdinaryTap) {
    aid.setMode(InputMode::Taps);
    press({200, 200});
    down(600, 200);
    // 400 points take about 50 frames, while 0.45 s is only 27: long enough for a press, too short
    // to arrive. The 60 frames after the release finish the glide.
    seconds(0.45f);  // let go before the glide arrives: it then arrives without rubbing
    up(600, 200);
    frames(60);
    ASSERT_EQ(at(table->thing->getPosition()), "600,200");
    table->events.clear();
    table->thing->setPosition({700, 100});  // the room sends it home
    tap({500, 500});
    // The held finger ends first, where it was, and then the tap has its own began and ended. Had
    // the thing still been on the finger, the tap would have called for a glide to 500,500.
    EXPECT_EQ(table->events, (Events{"ended 600,200", "began 500,500", "ended 500,500"}));

    press({700, 100});
    down(600, 100);
    // Long enough for the press to count, the 100 points to be covered and some rubbing to follow,
    // which is what makes the next tap an ordinary one.
    seconds(1);
    up(600, 100);
    frames(2);
    table->events.clear();
    tap({100, 500});  // the tool was never put back: the button's tap still counts
    EXPECT_EQ(table->events, (Events{"ended 600,100", "began 100,500", "ended 100,500"}));
}

TEST_F(InputAidTest, ASwitchOfModeCancelsTheHeldFingerAndANewSceneForgetsIt) {
    aid.setMode(InputMode::Taps);
    press({200, 200});
    // No frame runs between the switch and the checks, so the cancel has to reach the table within
    // setMode itself.
    aid.setMode(InputMode::Keys);
    EXPECT_EQ(table->events, (Events{"began 200,200", "cancelled"}));
    EXPECT_FALSE(aid.finger());

    aid.setMode(InputMode::Taps);
    press({200, 200});
    // The finger began on the old table. The new one must hear only its own tap, without a stray
    // end or cancel from that earlier touch.
    Table* next = runTable();
    frames();
    EXPECT_FALSE(aid.finger());
    tap({50, 50});
    EXPECT_EQ(next->events, (Events{"began 50,50", "ended 50,50"}));
}

TEST_F(InputAidTest, TheKeyPointerMovesWithTheArrowsFasterWhileHeldAndItsFingerIsSpaceOrEnter) {
    aid.setMode(InputMode::Keys);
    const Vec2 start = aid.keyPointer();
    key(KeyCode::Right, true);
    key(KeyCode::Right, false);
    EXPECT_EQ(at(aid.keyPointer()), at(start + Vec2(KeyPointerAid::kStep, 0)));

    // Space goes down before Up, so the pointer travels with its finger down and the table hears
    // moves as well as the two ends.
    key(KeyCode::Space, true);
    key(KeyCode::Up, true);
    seconds(0.5f);
    const float firstHalfSecond = aid.keyPointer().y - start.y;
    seconds(0.5f);
    const float secondHalfSecond = aid.keyPointer().y - start.y - firstHalfSecond;
    key(KeyCode::Up, false);
    key(KeyCode::Space, false);
    // At a steady speed both halves would be equal; more than double shows that the pointer
    // gathers speed.
    EXPECT_GT(secondHalfSecond, 2 * firstHalfSecond) << "faster while held";
    ASSERT_EQ(table->events.size(), 2u);
    EXPECT_EQ(table->events[0], "began " + at(start + Vec2(KeyPointerAid::kStep, 0)));
    EXPECT_EQ(table->events[1], "ended " + at(aid.keyPointer()));
    EXPECT_FALSE(table->moves.empty());

    key(KeyCode::Left, true);
    seconds(3);
    key(KeyCode::Left, false);
    EXPECT_EQ(aid.keyPointer().x, 0) << "the pointer stays on the screen";

    key(KeyCode::Enter, true);
    key(KeyCode::Enter, false);
    key(KeyCode::A, false);
    key(KeyCode::Back, false);
    // The two events from Space plus a began and an ended from Enter.
    EXPECT_EQ(table->events.size(), 4u);
    EXPECT_EQ(table->keys, (std::vector<KeyCode>{KeyCode::A, KeyCode::Back})) << "only the pointer's keys are kept";
}

// The ring and the pointer show in the picture of the game.
TEST_F(InputAidTest, TheHeldFingerAndTheKeyPointerAreDrawnAboveTheGame) {
    // Draws first, then reads one pixel. Design y grows upwards and surface rows downwards, so in
    // a picture 640 high y = 200 is row 439. The pitch is in bytes, hence the division by 4 for
    // 32-bit pixels. Design points are used as pixels unscaled, so the surface must have the
    // design's size.
    const auto brightAt = [this](Vec2 design) {
        runtime().render();
        SDL_Surface* surface = runtime().surface();
        const int x = static_cast<int>(design.x), y = surface->h - 1 - static_cast<int>(design.y);
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        return ((pixel >> 16) & 0xff) > 200 && ((pixel >> 8) & 0xff) > 200;
    };
    aid.setMode(InputMode::Taps);
    const Vec2 onTheRing(224, 200);  // the ring's radius breathes round 24 points
    // Dark before the press, so the brightness found afterwards comes from the ring and not from
    // the table.
    EXPECT_FALSE(brightAt(onTheRing));
    press({200, 200});
    EXPECT_TRUE(brightAt(onTheRing));

    aid.setMode(InputMode::Keys);
    EXPECT_FALSE(brightAt(onTheRing));
    EXPECT_TRUE(brightAt(aid.keyPointer() + Vec2(18, 0)));
}
