/*
 * Checks where nodes end up: their boxes, conversions between a parent's space and the world,
 * their order among siblings and a move to another parent. Boxes are sprites without a picture,
 * sized through their texture rectangle, so the expected numbers can be worked out by hand. Only
 * the reparenting test runs a scene, since its action needs frames to advance.
 */
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {
std::unique_ptr<Sprite> box(float w, float h) {
    auto sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, w, h));
    return sprite;
}
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 0.01);
    EXPECT_NEAR(r.origin.y, y, 0.01);
    EXPECT_NEAR(r.size.width, w, 0.01);
    EXPECT_NEAR(r.size.height, h, 0.01);
}
}  // namespace

class NodeTest : public HeadlessFixture {};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    auto s = box(100, 50);
    s->setPosition(200, 100);
    expectRect(s->getBoundingBox(), 150, 75, 100, 50);  // centred by default

    s->setScale(0.7f, 0.8f);
    // 70 x 40 about the same centre: 200 - 35 = 165 and 100 - 20 = 80.
    expectRect(s->getBoundingBox(), 165, 80, 70, 40);

    s->setScale(1);
    s->setRotation(90);  // clockwise: the box turns on its side
    expectRect(s->getBoundingBox(), 175, 50, 50, 100);

    s->setRotation(45);
    // At 45 degrees the box is a square of side (w + h) / sqrt(2), here about 106.07.
    const float side = (100 + 50) / std::sqrt(2.0f);
    expectRect(s->getBoundingBox(), 200 - side / 2, 100 - side / 2, side, side);

    s->setRotation(0);
    s->setAnchorPoint({0, 0.5f});
    // The anchor is now the middle of the left edge, so the box starts at x = 200 itself.
    expectRect(s->getBoundingBox(), 200, 75, 100, 50);
}

TEST_F(NodeTest, ClockwiseRotationMovesTheTopToTheRight) {
    auto s = box(10, 100);
    s->setRotation(90);
    // The top middle lies 50 above the centre, which is the anchor; a quarter turn clockwise
    // carries it to 50 right of it.
    const Vec2 top = s->getNodeToParentTransform().apply({5, 100});
    EXPECT_NEAR(top.x, 50, 1e-3);
    EXPECT_NEAR(top.y, 0, 1e-3);
}

TEST_F(NodeTest, ConvertsPointsThroughAScrolledParent) {
    auto scene = Scene::create();
    // A picture two screens wide, scrolled so that its centre is at x = 300.
    Sprite* wide = scene->addChild(box(1920, 640));
    wide->setPosition(300, 320);
    Sprite* child = wide->addChild(box(40, 40));
    child->setPosition(1000, 200);

    // The picture's left edge is at 300 - 960 = -660, so world x 100 is 760 inside it; y is
    // unchanged because its bottom edge is at 0.
    EXPECT_EQ(wide->convertToNodeSpace({100, 200}), Vec2(760, 200));
    EXPECT_EQ(wide->convertToWorldSpace({1000, 200}), Vec2(340, 200));
    // World (340, 210) is (1000, 210) in the picture, within the child's 980 to 1020 by 180 to
    // 220.
    EXPECT_TRUE(child->getBoundingBox().containsPoint(wide->convertToNodeSpace({340, 210})));
    EXPECT_FALSE(child->getBoundingBox().containsPoint({340, 210}));  // not in the parent's space
}

TEST_F(NodeTest, ReparentingKeepsTheNodeAliveWithItsActions) {
    auto scene = Scene::create();
    Node* a = scene->addChild(Node::create());
    Node* b = scene->addChild(Node::create());
    Node* moved = a->addChild(Node::create());
    moved->runAction(MoveTo::create(1.0f, {100, 0}));
    director().runWithScene(std::move(scene));
    // The action's first frame counts no time, so 31 frames are half of its second.
    frames(31);

    // The returned pointer owns the node while it has no parent; dropping it would destroy the
    // node.
    std::unique_ptr<Node> held = moved->removeFromParent();
    ASSERT_EQ(held.get(), moved);
    EXPECT_FALSE(moved->isRunning());
    EXPECT_EQ(a->getChildrenCount(), 0u);
    frames(10);
    const float paused = moved->getPositionX();
    EXPECT_NEAR(paused, 50, 0.01);  // detached: its action waits

    b->addChild(std::move(held), 3);
    EXPECT_EQ(moved->getParent(), b);
    EXPECT_EQ(moved->getLocalZOrder(), 3);
    // 30 frames of the move remained, so 40 are enough to finish it.
    frames(40);
    EXPECT_EQ(moved->getPosition(), Vec2(100, 0));
}

TEST_F(NodeTest, ChangingZOrderPutsTheNodeOnTopOfItsNewPeers) {
    auto parent = Node::create();
    Node* first = parent->addChild(Node::create(), 2);
    Node* second = parent->addChild(Node::create(), 0);
    Node* third = parent->addChild(Node::create(), 2);
    // Entering z 2 puts it after the nodes already there, although it was added before the third.
    second->setLocalZOrder(2);
    const auto& c = parent->getChildren();
    EXPECT_EQ(c[0].get(), first);
    EXPECT_EQ(c[1].get(), third);
    EXPECT_EQ(c[2].get(), second);
    first->setLocalZOrder(2);  // same z: no change
    EXPECT_EQ(parent->getChildren()[0].get(), first);
}

TEST_F(NodeTest, MissingPictureGivesAnEmptySpriteAndOneError) {
    auto a = Sprite::create("no such folder/missing.png");
    auto b = Sprite::create("no such folder/missing.png");
    EXPECT_EQ(a->getContentSize(), Size(0, 0));
    EXPECT_EQ(b->getTexture(), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("no such folder/missing.png"), std::string::npos);
}

TEST_F(NodeTest, PositionScaleAndRotationKeepTheirValueWhenGivenNoNumber) {
    auto s = box(10, 10);
    s->setPosition(5, 6);
    s->setScale(2, 3);
    s->setRotation(30);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf, -inf}) {
        // The call is dropped as a whole: y stays 6 and does not become 1.
        s->setPosition(bad, 1);
        s->setPosition(Vec2(1, bad));
        s->setPositionX(bad);
        s->setPositionY(bad);
        s->setScale(bad);
        s->setScale(1, bad);
        s->setScaleX(bad);
        s->setScaleY(bad);
        s->setRotation(bad);
    }
    EXPECT_EQ(s->getPosition(), Vec2(5, 6));
    EXPECT_EQ(s->getScaleX(), 2);
    EXPECT_EQ(s->getScaleY(), 3);
    EXPECT_EQ(s->getRotation(), 30);
    s->setPositionX(7);
    s->setScaleY(4);
    EXPECT_EQ(s->getPosition(), Vec2(7, 6));
    EXPECT_EQ(s->getScaleY(), 4);
}
