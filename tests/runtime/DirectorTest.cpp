/*
 * Runs the director frame by frame under the headless fixture and checks scene replacement,
 * transitions, the mapping of points, input filtering, picture release and overlays. Probe scenes
 * carry a listener and a destructor that write into counters owned by the test fixture, which lets
 * a test see touches and destruction after the scene itself is gone. Requests and queued input
 * take effect when frames are run, so the number of frames between two checks is part of what is
 * tested. Trace lines and collected errors show what the counters cannot.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/AssetRoot.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

#include <functional>
#include <map>

using namespace engine;

namespace {

// A scene whose layer counts what reaches it and tells when it is gone.
struct ProbeLayer : Layer {
    int* touches = nullptr;
    // May stay null, in which case the destructor counts nothing.
    int* destroyed = nullptr;
    ~ProbeLayer() override {
        if (destroyed) ++*destroyed;
    }
};

// Both counters are held as raw pointers by the layer or its listener, so they must outlive the
// returned scene.
std::unique_ptr<Scene> probeScene(const std::string& name, int* touches, int* destroyed) {
    auto scene = Scene::create();
    scene->setName(name);
    auto layer = std::make_unique<ProbeLayer>();
    layer->touches = touches;
    layer->destroyed = destroyed;
    auto listener = std::make_unique<EventListenerTouchOneByOne>();
    // Returning true claims the touch. The pointer is used unchecked here, so touches must not be
    // null.
    listener->onTouchBegan = [touches](Touch*, Event*) {
        ++*touches;
        return true;
    };
    // Must come before the layer is moved into the scene, as layer.get() would be null afterwards.
    // The move hands over ownership only; the layer's address, which the listener is tied to,
    // stays the same.
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener),
                                                                                         layer.get());
    scene->addChild(std::move(layer));
    return scene;
}

}  // namespace

class DirectorTest : public HeadlessFixture {
protected:
    struct Counters {
        int touches = 0;
        int gone = 0;
    };
    // Outlives the scenes, which are destroyed when the fixture tears down.
    std::unique_ptr<Scene> scene(const std::string& name) {
        // A map keeps its elements in place when others are inserted, so the addresses given to
        // earlier scenes stay valid. Two scenes of the same name would share their counts.
        Counters& c = counters[name];
        return probeScene(name, &c.touches, &c.gone);
    }
    std::map<std::string, Counters> counters;
    void TearDown() override {
        // Members of this class are destroyed before those of its base, so a scene that lived on
        // past the test could count into a map that is gone. Resetting first destroys the scenes
        // while the counters still exist.
        director().reset();
        HeadlessFixture::TearDown();
    }
};

// Both requests are made before a frame runs: the second destroys the waiting scene at once, while
// the running one stays until the frame.
TEST_F(DirectorTest, ReplaceTakesEffectAtTheNextFrameAndTheLaterRequestWins) {
    director().runWithScene(scene("First"));
    director().replaceScene(scene("Second"));
    director().replaceScene(scene("Third"));
    EXPECT_EQ(director().getRunningScene()->getName(), "First");
    EXPECT_EQ(counters["Second"].gone, 1);  // superseded, never shown
    frames();
    EXPECT_EQ(director().getRunningScene()->getName(), "Third");
    EXPECT_EQ(counters["First"].gone, 1);
    // The trace confirms that the superseded scene was never entered, even briefly.
    EXPECT_EQ(countTrace("transition none 0 Third"), 1u);
    EXPECT_EQ(countTrace("scene Second"), 0u);
}

TEST_F(DirectorTest, ReplaceRequestedByAnActionHappensOnTheFollowingFrame) {
    director().runWithScene(scene("First"));
    director().getRunningScene()->runAction(
        Sequence::create(DelayTime::create(1.5f), CallFunc::create([&] { director().replaceScene(scene("Next")); })));
    // Counted at sixty frames a second, 1.5 s is 90 frames, and the 91st lets the call-back run.
    // It only files the request, so First is still running here and the change needs one more
    // frame.
    frames(91);
    EXPECT_EQ(director().getRunningScene()->getName(), "First");
    frames();
    EXPECT_EQ(director().getRunningScene()->getName(), "Next");
}

TEST_F(DirectorTest, TransitionBlocksInputAndDestroysTheOldSceneWithItsActionsAndTimers) {
    int oldTimer = 0, oldCallbacks = 0;
    director().runWithScene(scene("Old"));
    // Valid only until the transition ends and destroys the old scene, so it is used for setting
    // up and not afterwards.
    Node* oldLayer = director().getRunningScene()->getChildren()[0].get();
    oldLayer->schedule([&](float) { ++oldTimer; }, 0.1f, "timer");
    // The delay is longer than the one-second transition, so the call-back falls due only after
    // its scene has gone.
    oldLayer->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([&] { ++oldCallbacks; })));

    director().replaceScene(TransitionFade::create(1.0f, scene("New")));
    frames();
    EXPECT_TRUE(director().isTransitionRunning());
    EXPECT_EQ(countTrace("transition fade 1 New"), 1u);
    down(480, 320);
    up(480, 320);
    EXPECT_EQ(counters["Old"].touches + counters["New"].touches, 0);  // nobody hears a touch during the transition
    frames(10);
    EXPECT_GT(oldTimer, 0);  // the old scene still runs meanwhile

    frames(50);
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_EQ(director().getRunningScene()->getName(), "New");
    EXPECT_EQ(countTrace("scene New"), 1u);
    EXPECT_EQ(counters["Old"].gone, 1);
    // Remembers the count at the moment the old scene is gone. The 120 frames that follow, two
    // seconds at sixty a second, carry the clock well past the 1.5 s call-back, so a surviving
    // timer or action would show.
    const int timerAtEnd = oldTimer;
    frames(120);
    EXPECT_EQ(oldTimer, timerAtEnd);
    EXPECT_EQ(oldCallbacks, 0);  // its 1.5 s call-back died with it
    // Shows that input is let through again once the transition is over.
    tap(480, 320);
    EXPECT_EQ(counters["New"].touches, 1);
}

TEST_F(DirectorTest, TransitionLastsItsDuration) {
    director().runWithScene(scene("A"));
    director().replaceScene(TransitionProgressHorizontal::create(0.5f, scene("B")));
    // Half a second is 30 frames at sixty a second; the transition is still running after them and
    // ends with the next one, which pins its length to the frame.
    frames(30);
    EXPECT_TRUE(director().isTransitionRunning());
    frames();
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_EQ(countTrace("transition progress-horizontal 0.5 B"), 1u);
}

TEST_F(DirectorTest, ReplacingWithNothingKeepsTheRunningScene) {
    director().runWithScene(scene("Kept"));
    director().replaceScene(nullptr);
    frames();
    EXPECT_EQ(director().getRunningScene()->getName(), "Kept");
    // A null scene is reported as one error and otherwise ignored.
    EXPECT_EQ(errors_.size(), 1u);
}

// The axes are scaled separately, here by 2 and 1.6875, and y is turned over because view points
// count down from the top while design points count up from the bottom. For example, view y 540
// becomes 640 - 540 / 1.6875 = 320.
TEST_F(DirectorTest, ExactFitMapsViewPointsToDesignPoints) {
    director().getOpenGLView()->setFrameSize({1920, 1080});
    director().getOpenGLView()->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director().getVisibleSize(), Size(960, 640));
    EXPECT_EQ(director().getVisibleOrigin(), Vec2(0, 0));
    EXPECT_EQ(director().convertToGL({960, 540}), Vec2(480, 320));  // the centre stays the centre
    EXPECT_EQ(director().convertToGL({0, 1080}), Vec2(0, 0));
    EXPECT_EQ(director().convertToGL({1920, 0}), Vec2(960, 640));
}

TEST_F(DirectorTest, LetterboxScalesUniformlyToTheLargestCentredFit) {
    struct Case {
        Size frame;
        Rect viewport;
    };
    // The expected scale is the smaller of width / 960 and height / 640, with the rest split into
    // two equal bars. For 1280 x 800 that is 1.25, giving 1200 x 800 and 40 points at each side;
    // for 768 x 1024 it is 0.8, giving 768 x 512 and 256 points above and below.
    const Case cases[] = {
        {{1280, 800}, {40, 0, 1200, 800}}, {{1024, 768}, {0, 42.67f, 1024, 682.67f}}, {{768, 1024}, {0, 256, 768, 512}},
        {{390, 844}, {0, 292, 390, 260}},  {{844, 390}, {129.5f, 0, 585, 390}},       {{960, 640}, {0, 0, 960, 640}},
    };
    View* view = director().getOpenGLView();
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::Letterbox);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        view->setFrameSize(c.frame);
        const Rect r = view->getViewportRect();
        EXPECT_NEAR(r.minX(), c.viewport.minX(), 0.01);
        EXPECT_NEAR(r.minY(), c.viewport.minY(), 0.01);
        EXPECT_NEAR(r.size.width, c.viewport.size.width, 0.01);
        EXPECT_NEAR(r.size.height, c.viewport.size.height, 0.01);
        EXPECT_NEAR(r.size.width / r.size.height, 1.5, 1e-4) << "round stays round";
        // The bars do not change the design area: the game still sees all of 960 x 640 from the
        // origin.
        EXPECT_EQ(director().getVisibleSize(), Size(960, 640));
        EXPECT_EQ(director().getVisibleOrigin(), Vec2(0, 0));
        const Vec2 centre = director().convertToGL({c.frame.width / 2, c.frame.height / 2});
        EXPECT_NEAR(centre.x, 480, 0.01);
        EXPECT_NEAR(centre.y, 320, 0.01);
        // The design's top edge is the viewport's smallest y, as view y grows downwards.
        const Vec2 topRight = view->designToView({960, 640});
        EXPECT_NEAR(topRight.x, r.maxX(), 0.01);
        EXPECT_NEAR(topRight.y, r.minY(), 0.01);
        // The corner itself still counts as picture; one point further out does not.
        EXPECT_TRUE(view->isInViewport({r.minX(), r.maxY()}));
        EXPECT_FALSE(view->isInViewport({c.frame.width / 2, r.minY() - 1})) << "a bar above, or beyond the frame";
        EXPECT_FALSE(view->isInViewport({r.minX() - 1, c.frame.height / 2})) << "a bar at the side, or beyond";
    }
}

TEST_F(DirectorTest, ATouchThatBeginsInABarReachesNothingToItsEndAndExactFitHasNoBars) {
    director().runWithScene(scene("Game"));
    frames();
    View* view = director().getOpenGLView();
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::Letterbox);
    view->setFrameSize({768, 1024});  // bars of 256 points above and below
    // Runs a frame after each event, so that it is dealt with before the next one is queued.
    const auto touch = [&](InputEvent::Type type, int id, Vec2 at) {
        director().queueInput({type, id, at});
        frames();
    };
    // The picture covers y 256 to 768, so this touch begins in the upper bar. Moving it to the
    // centre and lifting it there must not turn it into a touch for the game.
    touch(InputEvent::Type::TouchBegan, 1, {384, 100});
    touch(InputEvent::Type::TouchMoved, 1, {384, 512});
    touch(InputEvent::Type::TouchEnded, 1, {384, 512});
    EXPECT_EQ(counters["Game"].touches, 0);
    touch(InputEvent::Type::TouchBegan, 1, {384, 512});
    // Ends in the lower bar, which is allowed: where a touch begins decides whether it counts.
    touch(InputEvent::Type::TouchEnded, 1, {384, 900});
    EXPECT_EQ(counters["Game"].touches, 1) << "the same id on the picture is a touch again";

    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
    // The same point that was in a bar above now lies on the picture, since exact fit stretches it
    // over the whole frame.
    touch(InputEvent::Type::TouchBegan, 2, {384, 100});
    EXPECT_EQ(counters["Game"].touches, 2);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DirectorTest, AStoppedGameTakesNoTouchesOrKeysButLetsAHeldTouchGo) {
    director().runWithScene(scene("Game"));
    frames();
    int began = 0, cancelled = 0, released = 0;
    auto listener = std::make_unique<EventListenerTouchOneByOne>();
    // Counts and claims in one expression: the incremented value is above 0, so the result is true
    // and the listener goes on to receive the touch's cancellation.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++began > 0; };
    listener->onTouchCancelled = [&](Touch*, Event*) { ++cancelled; };
    auto keys = std::make_unique<EventListenerKeyboard>();
    keys->onKeyReleased = [&](KeyCode, Event*) { ++released; };
    Node* layer = director().getRunningScene()->getChildren()[0].get();
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(keys), layer);
    Node* top = layer->addChild(Node::create(), 5);
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), top);

    down(480, 320);  // held as the game leaves
    // The order matters: the touch has to be down before the stop, so that its cancellation has a
    // listener to reach while other input is refused.
    director().stopAnimation();
    runtime().touchCancelled({480, 320});
    frames();
    EXPECT_EQ(cancelled, 1);
    tap(100, 100);
    runtime().keyReleased(KeyCode::Back);
    frames();
    // Still 1 from the touch held at the start; the tap made while stopped was not heard.
    EXPECT_EQ(began, 1);
    EXPECT_EQ(released, 0);

    director().startAnimation();
    tap(100, 100);
    runtime().keyReleased(KeyCode::Back);
    frames();
    // Two means the held touch and this tap. The tap and the key release made while stopped were
    // dropped, not saved up for the restart.
    EXPECT_EQ(began, 2);
    EXPECT_EQ(released, 1);
}

TEST_F(DirectorTest, TouchesAtPointsThatAreNotFiniteOrFarOutsideAreRefused) {
    director().runWithScene(scene("Game"));
    frames();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The last point is just over the limit of 100000 in one coordinate; the others are not finite
    // or are far too large.
    const Vec2 refused[] = {{nan, 10}, {10, inf}, {-inf, 0}, {3.4e38f, 3.4e38f}, {100001, 0}};
    for (const Vec2& point : refused) {
        director().queueInput({InputEvent::Type::TouchBegan, 0, point});
        frames();
    }
    EXPECT_EQ(counters["Game"].touches, 0);
    // One error for each refused touch, so none is dropped silently.
    EXPECT_EQ(errors_.size(), std::size(refused));
    // Exactly at the limit, on both signs, is accepted. The id is the one the refused touches
    // used, so they have not left it marked as held.
    director().queueInput({InputEvent::Type::TouchBegan, 0, {100000, -100000}});
    frames();
    EXPECT_EQ(counters["Game"].touches, 1);
}

// After a replace has finished, the cache keeps the pictures the new scene uses, the
// shared one as the same texture, and drops those only the old scene used.
TEST_F(DirectorTest, PicturesOnlyTheOldSceneUsedAreReleasedOnceTheReplaceIsOver) {
    using Make = std::function<std::unique_ptr<Scene>(std::unique_ptr<Scene>)>;
    // Wraps the new scene in the way each kind of replace needs; "none" hands it back unchanged,
    // for a direct replace.
    const std::pair<const char*, Make> kinds[] = {
        {"none", [](std::unique_ptr<Scene> s) { return s; }},
        {"fade", [](std::unique_ptr<Scene> s) { return TransitionFade::create(0.5f, std::move(s)); }},
        {"wipe", [](std::unique_ptr<Scene> s) { return TransitionProgressHorizontal::create(0.5f, std::move(s)); }},
    };
    setAssetRoot(TIDY_TEST_DATA);
    auto withSprites = [](std::initializer_list<const char*> paths) {
        auto scene = Scene::create();
        for (const char* path : paths) scene->addChild(Sprite::create(path));
        return scene;
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        // Starts each kind afresh, so that pictures from the round before do not enter the counts.
        director().reset();
        director().runWithScene(withSprites({"demo/button.png", "particles/dot.png"}));
        frames();
        TextureCache& cache = director().getTextureCache();
        // Kept only to compare addresses later. The path is already in use by the running scene,
        // so this finds its texture and does not load another.
        const Texture* shared = cache.addImage("particles/dot.png").get();
        director().replaceScene(make(withSprites({"particles/dot.png", "demo/golden.png"})));
        frames();
        // A direct replace is already over after one frame and skips this check. During a fade or
        // wipe the cache holds the button, the dot and the golden picture, three in all.
        if (director().isTransitionRunning()) {
            EXPECT_EQ(cache.size(), 3u) << "both scenes are drawn";
        }
        // More than the 30 frames that half a second takes at sixty a second.
        frames(40);
        ASSERT_FALSE(director().isTransitionRunning());
        // The dot and the golden picture remain. The size is checked before the next line asks for
        // a picture, since that call could add one.
        EXPECT_EQ(cache.size(), 2u);
        EXPECT_EQ(cache.addImage("particles/dot.png").get(), shared);
    }
}

namespace {
// Records what reaches it and draws its mark into a shared log; may take touches or pass
// them on rewritten.
struct ProbeOverlay : Overlay {
    ProbeOverlay(std::string m, std::vector<std::string>* l, bool rewriting = false)
        : mark(std::move(m)), log(l), rewrites(rewriting) {}
    std::string mark;
    std::vector<std::string>* log;
    bool takes = false;
    bool rewrites;
    // Logs the design x before deciding, so the log shows both the order of the overlays and the
    // point each was given.
    bool handleInput(const InputEvent& event, Vec2 design) override {
        log->push_back(mark + " input " + std::to_string(static_cast<int>(design.x)));
        if (rewrites) {
            InputEvent moved = event;
            moved.viewPoint.x += 100;
            // Passing this overlay along keeps it out of the second round, which would otherwise
            // rewrite the event again without end. Returning true takes the original event, so the
            // scene gets just the moved copy.
            Director::getInstance()->passInputOn(this, moved);
            return true;
        }
        return takes;
    }
    void update(float) override {}
    void draw(Renderer&) override { log->push_back(mark + " draw"); }
};
}  // namespace

// The overlays are added in a mixed order, so the logs can match only if the given OverlayOrder
// decides the places.
TEST_F(DirectorTest, OverlaysTakeInputTopmostFirstDrawTopmostLastAndMayPassRewrittenInputOn) {
    std::vector<std::string> log;
    ProbeOverlay pointer("pointer", &log, true);
    ProbeOverlay controls("controls", &log);
    ProbeOverlay dialogues("dialogues", &log);
    director().addOverlay(&dialogues, OverlayOrder::Dialogues);
    director().addOverlay(&pointer, OverlayOrder::Pointer);
    director().addOverlay(&controls, OverlayOrder::Controls);
    director().addOverlay(&controls, OverlayOrder::Pointer);  // already there: keeps its place
    director().runWithScene(scene("A"));
    frames();

    down(10, 10);
    // The pointer's rewritten touch goes round the others again and reaches the scene.
    EXPECT_EQ(log, (std::vector<std::string>{"dialogues input 10", "controls input 10", "pointer input 10",
                                             "dialogues input 110", "controls input 110"}));
    // One touch, not two: the scene heard the rewritten event but not the original.
    EXPECT_EQ(counters["A"].touches, 1);

    log.clear();
    runtime().render();
    EXPECT_EQ(log, (std::vector<std::string>{"pointer draw", "controls draw", "dialogues draw"}));

    log.clear();
    // With controls taking the event, the round stops there: pointer below it is not asked and
    // nothing is passed on.
    controls.takes = true;
    up(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"dialogues input 10", "controls input 10"}));

    log.clear();
    director().removeOverlay(&controls);
    director().removeOverlay(&dialogues);
    down(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"pointer input 20"}));
    // The remaining overlay logs the touch once and its rewritten copy goes straight to the scene,
    // which raises the count from 1 to 2.
    EXPECT_EQ(counters["A"].touches, 2);
}
