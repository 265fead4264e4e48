/*
 * Builds a small scene by hand, runs it and compares the whole dump of its tree as text, so a
 * change in the order of nodes or fields or in the number format fails here.
 */
#include "engine/actions/IntervalActions.h"
#include "engine/platform/headless/Dump.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using namespace engine;

class DumpTest : public HeadlessFixture {};

TEST_F(DumpTest, OneLinePerNodeDepthFirstInDrawOrder) {
    auto scene = Scene::create();
    scene->setName("Demo");
    auto* layer = scene->addChild(std::make_unique<Layer>());
    layer->setName("Demo");
    auto target = Sprite::create();
    target->setTextureRect(Rect(0, 0, 150, 150));
    Sprite* t = layer->addChild(std::move(target), 4, 100);
    t->setName("items[0]");
    t->setPosition(532.314f, 105.35f);
    t->setScale(0.7f, 1);
    t->setRotation(-90);
    t->setVisible(false);
    t->runAction(MoveTo::create(1, {0, 0}));
    // Order -1 draws below the parent, so this node's line comes before the Demo line, and the
    // sprite at 4 comes after it.
    Node* under = layer->addChild(Node::create(), -1);
    under->setOpacity(15);
    under->setGlobalZOrder(2);
    director().runWithScene(std::move(scene));

    // The hidden sprite is still listed, and 532.314 is printed as 532.31.
    EXPECT_EQ(
        dumpSceneGraph(director().getRunningScene(), 7),
        "7 node - parent=Demo x=0 y=0 w=0 h=0 sx=1 sy=1 rot=0 opacity=15 visible=1 z=-1 gz=2 tag=-1 actions=0\n"
        "7 node Demo parent=- x=0 y=0 w=960 h=640 sx=1 sy=1 rot=0 opacity=255 visible=1 z=0 gz=0 tag=-1 actions=0\n"
        "7 node items[0] parent=Demo x=532.31 y=105.35 w=150 h=150 sx=0.7 sy=1 rot=-90 opacity=255 visible=0 z=4 "
        "gz=0 tag=100 actions=1\n");
}
