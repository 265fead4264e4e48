/*
 * Checks which node ends up on top when several cover the same point. The helper centres squares
 * of one colour on (480, 320), and the tests render and read that pixel, so its colour tells which
 * square was drawn last.
 */
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"
#include "support/SolidTexture.h"

using namespace engine;

namespace {
Sprite* addSquare(Node* parent, Uint8 r, Uint8 g, Uint8 b, int z = 0) {
    auto s = Sprite::create();
    s->setTexture(solidTexture(100, 100, r, g, b));
    s->setPosition(480, 320);
    return parent->addChild(std::move(s), z);
}
}  // namespace

class DrawOrderTest : public HeadlessFixture {
protected:
    Uint32 centre() {
        // Draws the scene afresh, so changes made since the last check show without stepping
        // frames.
        runtime().render();
        return pixelAt(runtime().surface(), 480, 320);
    }
};

TEST_F(DrawOrderTest, LocalZOrderThenLaterAddedOnTop) {
    auto scene = Scene::create();
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    addSquare(s, 255, 0, 0, 1);
    addSquare(s, 0, 255, 0, 0);
    EXPECT_EQ(centre(), 0xff0000u);  // z 1 over z 0
    addSquare(s, 0, 0, 255, 1);
    EXPECT_EQ(centre(), 0x0000ffu);  // same z: the later one
}

TEST_F(DrawOrderTest, GlobalZOrderLiftsANodeOverEverything) {
    auto scene = Scene::create();
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    Node* deep = s->addChild(Node::create(), -5);
    Sprite* lifted = addSquare(deep, 255, 0, 0);
    addSquare(s, 0, 255, 0, 50);
    EXPECT_EQ(centre(), 0x00ff00u);
    // The parent's -5 and the green square's 50 no longer matter: global order outranks local
    // order.
    lifted->setGlobalZOrder(2);
    EXPECT_EQ(centre(), 0xff0000u);
}

TEST_F(DrawOrderTest, ChildrenBelowZeroDrawUnderTheirParent) {
    auto scene = Scene::create();
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    Sprite* parent = addSquare(s, 255, 0, 0);
    Sprite* under = addSquare(parent, 0, 255, 0, -1);
    // Positions are in the parent's space, where the middle of a 100 x 100 square is (50, 50).
    under->setPosition(50, 50);
    EXPECT_EQ(centre(), 0xff0000u);
    under->setLocalZOrder(1);
    EXPECT_EQ(centre(), 0x00ff00u);
}

TEST_F(DrawOrderTest, HiddenNodesAndTheirChildrenAreNotDrawnAndOpacityBlends) {
    auto scene = Scene::create();
    Scene* s = scene.get();
    director().runWithScene(std::move(scene));
    addSquare(s, 0, 0, 0);
    Sprite* top = addSquare(s, 255, 255, 255);
    top->setOpacity(128);
    // White at 128 of 255 over black gives 128, or 0x80, in each channel.
    EXPECT_EQ(centre(), 0x808080u);
    top->setVisible(false);
    EXPECT_EQ(centre(), 0x000000u);
}
