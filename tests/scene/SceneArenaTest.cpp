// What a scene is made of comes from the scene's arena: destroying the scene gives every
// block back, and a node kept after its scene is gone keeps only what it needs.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/SceneArena.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

class SceneArenaTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        if (!SceneArena::isPooling()) GTEST_SKIP() << "every object is its own heap object in this build";
    }

    // Enough nodes, each with actions and a listener, to fill many blocks.
    static void fill(Node& parent, int nodes) {
        for (int n = 0; n < nodes; ++n) {
            Node* node = parent.addChild(Node::create());
            node->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.2f, 1.1f), FadeOut::create(0.2f), CallFunc::create([] {}))));
            node->runAction(MoveTo::create(10, {100, 100}));
            auto listener = std::make_unique<EventListenerTouchOneByOne>();
            listener->onTouchBegan = [](Touch*, Event*) { return false; };
            Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(listener),
                                                                                                 node);
        }
    }
};

TEST_F(SceneArenaTest, ADestroyedSceneGivesBackEveryBlock) {
    const size_t before = SceneArena::blocksHeld();
    auto scene = Scene::create();
    fill(*scene, 2000);
    EXPECT_GT(SceneArena::blocksHeld(), before + 10);
    director().runWithScene(std::move(scene));
    frames(3);
    director().replaceScene(Scene::create());
    frames();
    // Only the new, empty scene's first block (if any) is left.
    EXPECT_LE(SceneArena::blocksHeld(), before + 1);
}

TEST_F(SceneArenaTest, ANodeKeptAfterItsSceneIsGoneStillWorksAndGoesLast) {
    const size_t before = SceneArena::blocksHeld();
    auto first = Scene::create();
    fill(*first, 2000);
    Node* kept = first->getChildren()[10].get();
    std::unique_ptr<Node> survivor = kept->removeFromParent();
    first.reset();
    const size_t heldBySurvivor = SceneArena::blocksHeld() - before;
    EXPECT_GE(heldBySurvivor, 1u);
    EXPECT_LE(heldBySurvivor, 2u) << "a kept node holds only the blocks it lies in";

    auto second = Scene::create();
    Node* moved = second->addChild(std::move(survivor));
    moved->setOpacity(255);
    director().runWithScene(std::move(second));
    frames(30);
    EXPECT_LT(moved->getOpacity(), 255) << "the kept node's actions run in its new scene";
    EXPECT_GT(moved->getPositionX(), 0);

    director().replaceScene(Scene::create());
    frames();
    EXPECT_LE(SceneArena::blocksHeld(), before + 1);
}

}  // namespace
