/*
 * Checks which listeners hear a touch, in what order, and which of them get its later events.
 * Recorders attached to nodes note the call-backs they receive as strings; the tests send touches
 * through the fixture and compare the lists. Returning true from the began call-back claims the
 * touch, and the claim decides whether its moves, end or cancel follow.
 */
#include "engine/assets/AssetRoot.h"
#include "engine/scene/Menu.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {
// Records what reaches a layer's one-by-one listener.
struct Recorder {
    std::vector<std::string> events;
    bool claim = true;
    // The call-backs keep a pointer to this Recorder, so it must stay in place for as long as
    // touches can reach the listener.
    EventListenerTouchOneByOne* listenOn(Node* node, bool swallow = false) {
        auto listener = std::make_unique<EventListenerTouchOneByOne>();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this](Touch*, Event*) {
            events.push_back("began");
            // Read at each began, so a test can change the answer after the listener is
            // registered.
            return claim;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) {
            // Only the horizontal part of the step is kept, cut to a whole number.
            events.push_back("moved " + std::to_string(int(t->getDelta().x)));
        };
        listener->onTouchEnded = [this](Touch*, Event*) { events.push_back("ended"); };
        listener->onTouchCancelled = [this](Touch*, Event*) { events.push_back("cancelled"); };
        return Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener),
                                                                                                    node);
    }
};
}  // namespace

class TouchDispatch : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto scene = Scene::create();
        layer = scene->addChild(std::make_unique<Layer>());
        director().runWithScene(std::move(scene));
    }
    MenuItemImage* addButton(float x, float y, int* presses) {
        // Must come before the item is created, since its picture paths are relative to this root.
        setAssetRoot(TIDY_TEST_DATA);
        auto item =
            MenuItemImage::create("demo/button.png", "demo/button.png", [presses](MenuItemImage*) { ++*presses; });
        item->setPosition(x, y);
        // Made with the first button and shared by later ones; z 10 draws it over the layer, so
        // its items are asked before the layer's listener.
        if (!menu) menu = layer->addChild(Menu::create(), 10);
        return menu->addItem(std::move(item));
    }
    Layer* layer = nullptr;
    Menu* menu = nullptr;
};

TEST_F(TouchDispatch, ClaimedTouchGetsItsMovesEndAndCancel) {
    Recorder rec;
    rec.listenOn(layer);
    down(10, 10);
    move(25, 10);
    up(25, 10);
    down(10, 10);
    cancel(10, 10);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"began", "moved 15", "ended", "began", "cancelled"}));
}

TEST_F(TouchDispatch, UnclaimedTouchSendsNothingMore) {
    Recorder rec;
    rec.claim = false;
    rec.listenOn(layer);
    down(10, 10);
    move(20, 10);
    up(20, 10);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"began"}));
}

TEST_F(TouchDispatch, TopDrawnNodeIsAskedFirstAndSwallowingHidesTheTouch) {
    Recorder below, above;
    below.listenOn(layer);
    Node* top = layer->addChild(Node::create(), 5);
    above.listenOn(top, true);
    down(10, 10);
    EXPECT_EQ(above.events, (std::vector<std::string>{"began"}));
    EXPECT_TRUE(below.events.empty());
    up(10, 10);

    above.claim = false;  // not claimed: the touch goes on down
    down(10, 10);
    EXPECT_EQ(below.events, (std::vector<std::string>{"began"}));
}

TEST_F(TouchDispatch, MenuOverALayerTakesOnlyTouchesOnVisibleItems) {
    Recorder rec;
    rec.listenOn(layer);
    int presses = 0;
    MenuItemImage* button = addButton(200, 200, &presses);
    // A button whose picture failed to load would have no area, and the taps would miss it.
    ASSERT_GT(button->getContentSize().width, 0);

    tap(200, 200);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(rec.events.empty());  // swallowed by the menu

    tap(700, 500);  // off the button: the layer hears it
    EXPECT_EQ(rec.events, (std::vector<std::string>{"began", "ended"}));

    button->setVisible(false);
    tap(200, 200);
    EXPECT_EQ(presses, 1);
    // Two events from the tap before and two from this one: a hidden item takes nothing.
    EXPECT_EQ(rec.events.size(), 4u);
}

TEST_F(TouchDispatch, MenuItemRunsOnlyWhenTheTouchEndsOnIt) {
    int presses = 0;
    addButton(200, 200, &presses);
    down(200, 200);
    move(600, 600);
    up(600, 600);
    EXPECT_EQ(presses, 0);
    down(200, 200);
    move(600, 600);
    // Coming back before the end is enough: leaving the item on the way does not spoil the press.
    move(201, 201);
    up(201, 201);
    EXPECT_EQ(presses, 1);
}

TEST_F(TouchDispatch, AClaimEndsWithItsTouchEvenWhenTheListenerMissedTheEnd) {
    struct Case {
        const char* what;
        std::function<void(Node*, EventListenerTouchOneByOne*)> leave, comeBack;
    };
    // Keeps the removed node alive between leave and comeBack, so the holder pointer stays valid.
    std::unique_ptr<Node> offStage;
    const Case cases[] = {
        {"listener disabled", [](Node*, EventListenerTouchOneByOne* l) { l->setEnabled(false); },
         [](Node*, EventListenerTouchOneByOne* l) { l->setEnabled(true); }},
        {"node off the stage", [&](Node* n, EventListenerTouchOneByOne*) { offStage = n->removeFromParent(); },
         [&](Node*, EventListenerTouchOneByOne*) { layer->addChild(std::move(offStage)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = layer->addChild(Node::create());
        Recorder rec;
        EventListenerTouchOneByOne* listener = rec.listenOn(holder);
        down(10, 10);
        c.leave(holder, listener);
        up(10, 10);
        c.comeBack(holder, listener);
        rec.claim = false;
        down(10, 10);  // the same id, not claimed this time
        move(30, 10);
        up(30, 10);
        // A claim left over from the first touch would add "moved 20" and "ended" here.
        EXPECT_EQ(rec.events, (std::vector<std::string>{"began", "began"}));
        // Destroys the node, and its listener with it, before the Recorder that the listener
        // points to goes out of scope.
        holder->removeFromParent();
    }
}

TEST_F(TouchDispatch, ATouchBeginningUnderTheIdOfOneInProgressCancelsThatOneFirst) {
    Recorder rec;
    rec.listenOn(layer);
    down(10, 10);
    move(40, 10);
    rec.claim = false;
    down(200, 200);  // the first touch's end never came
    move(220, 200);
    up(220, 200);
    // The cancel goes out before the new touch is offered; that one is not claimed, so its move
    // and end leave no trace.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"began", "moved 30", "cancelled", "began"}));
}
