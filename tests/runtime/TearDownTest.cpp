// Destroying nodes removes exactly their actions and listeners, however many nodes go
// and in whatever order, also from inside a tick; the nodes that stay are unaffected.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

constexpr int kNodes = 12;

class NodeTearDown : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto scene = Scene::create();
        for (int i = 0; i < kNodes; ++i) nodes[i] = addCountingNode(*scene, i);
        director().runWithScene(std::move(scene));
        frames();
    }

    // A node whose endless action counts its steps, and whose listener notes its touches.
    Node* addCountingNode(Scene& scene, int index) {
        Node* node = scene.addChild(Node::create());
        node->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.01f), CallFunc::create([this, index] { ++steps[index]; }))));
        auto listener = std::make_unique<EventListenerTouchOneByOne>();
        listener->onTouchBegan = [this, index](Touch*, Event*) {
            touched.push_back(index);
            return false;
        };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener), node);
        return node;
    }

    void destroy(int index) {
        nodes[index]->removeFromParent().reset();
        nodes[index] = nullptr;
    }

    // The nodes whose action stepped in the next frame and whose listener heard a touch.
    std::pair<std::vector<int>, std::vector<int>> alive() {
        steps.fill(0);
        touched.clear();
        down(480, 320);
        std::vector<int> stepped;
        for (int i = 0; i < kNodes; ++i)
            if (steps[i] > 0) stepped.push_back(i);
        std::sort(touched.begin(), touched.end());
        return {stepped, touched};
    }

    std::array<Node*, kNodes> nodes{};
    std::array<int, kNodes> steps{};
    std::vector<int> touched;
};

TEST_F(NodeTearDown, DestroyedNodesLoseExactlyTheirActionsAndListeners) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;  // in this order
        std::vector<int> left;
    };
    const Case cases[] = {
        {"none", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"the first", {0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"the last", {11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Past half of them, then one whose place has moved since.
        {"most, then one more", {0, 2, 4, 6, 8, 10, 1, 9}, {3, 5, 7, 11}},
        {"backwards", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, {0, 1}},
        {"all", {5, 0, 11, 3, 7, 1, 9, 2, 10, 4, 8, 6}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessFixture::TearDown();
        SetUp();
        for (int index : c.destroyed) destroy(index);
        EXPECT_EQ(director().getActionManager().getNumberOfTargets(), c.left.size());
        const auto [stepped, heard] = alive();
        EXPECT_EQ(stepped, c.left);
        EXPECT_EQ(heard, c.left);
    }
}

TEST_F(NodeTearDown, ACallbackMayDestroyNodesStillToStepInTheSameTick) {
    // Node 0's next step destroys every odd node, the ones after it included.
    nodes[0]->runAction(CallFunc::create([this] {
        for (int i = 1; i < kNodes; i += 2) destroy(i);
    }));
    steps.fill(0);
    frames();
    EXPECT_EQ(steps[11], 0) << "a destroyed node stepped after its destruction";
    const auto [stepped, heard] = alive();
    EXPECT_EQ(stepped, (std::vector<int>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(heard, stepped);
    EXPECT_EQ(director().getActionManager().getNumberOfTargets(), 6u);
    // The survivors keep their places: a later destruction still removes the right node.
    destroy(4);
    EXPECT_EQ(alive().first, (std::vector<int>{0, 2, 6, 8, 10}));
}

TEST_F(NodeTearDown, ANodeThatStopsAllItsActionsCanStartAgain) {
    for (int i = 0; i < kNodes; i += 2) nodes[i]->stopAllActions();
    EXPECT_EQ(director().getActionManager().getNumberOfTargets(), 6u);
    nodes[0]->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.01f), CallFunc::create([this] { ++steps[0]; }))));
    frames();  // its first step counts no time
    destroy(1);
    EXPECT_EQ(alive().first, (std::vector<int>{0, 3, 5, 7, 9, 11}));
}

}  // namespace
