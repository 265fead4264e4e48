/*
 * Checks the kitchen as it stands right after entering, without a single move by the player. The
 * tests read the scene graph: first each sprite's parent, place and depth, then the order of the
 * child lists, which decides what covers what, and last the dirt and cupboard slot of each dish.
 * The last test also reads the room's own dish table, because a dish still in the hand does not
 * show its slot. The fixture has started the scene and run its frames before any check.
 */
#include "scenes/kitchen/KitchenFixture.h"
#include "scenes/rooms/kitchen/KitchenLayout.h"

#include <string>
#include <vector>

using namespace engine;

class KitchenLayout : public KitchenFixture {
protected:
    // The child list is expected to be sorted by depth, so it reads from back to front: sinkTarget
    // at 4 comes before sponge at 6 and foam at 14.
    std::vector<std::string> drawOrder(const Node* parent) const {
        std::vector<std::string> names;
        for (const auto& child : parent->getChildren()) names.push_back(child->getName());
        return names;
    }
};

struct LayoutRow {
    const char* name;
    const char* parent;
    // In the parent's space, so the eyes' points are measured within the character and not on the
    // screen.
    Vec2 position;
    int z;
    bool visible;
};

// The numbers are written out here, not taken from the room's tables, so that a slip in
// a table shows.
TEST_F(KitchenLayout, EverySpriteStandsInItsParentAtItsPlaceAndDepth) {
    const LayoutRow rows[] = {
        {"background", "kitchenScene", {480, 320}, 0, true}, {"character", "kitchenScene", {902.15f, 267}, 0, true},
        {"eyeBall", "character", {93.6f, 444}, 0, true},     {"eyeBall1", "character", {112.98f, 447}, 0, true},
        {"eyeBall2", "character", {63.88f, 444}, 0, true},   {"characterHand", "character", {98, 205}, 0, true},
        {"table", "kitchenScene", {-48.09f, 119}, 0, true},  {"shampoo", "kitchenScene", {33.65f, 187}, 0, true},
        {"sponge", "kitchenScene", {133, 85}, 6, true},      {"tapHandle", "kitchenScene", {241.25f, 126}, 0, true},
        {"soapLiquid", "sponge", {45, 43}, 16, false},       {"tapStream", "kitchenScene", {398, 140}, 0, false},
        {"sinkWater", "kitchenScene", {512, 63}, 0, false},  {"sinkBubbles", "kitchenScene", {512, 67}, 0, false},
        {"foam", "kitchenScene", {398, 140}, 14, false},     {"ripple", "kitchenScene", {424, 87}, 0, false},
        {"hintHand", "kitchenScene", {0, 0}, 20, false},     {"nextButton", "kitchenScene", {0, 0}, 10, false},
        {"openDoor1", "kitchenScene", {88, 476}, 6, true},   {"openDoor2", "kitchenScene", {283, 480}, 6, true},
        {"window1", "kitchenScene", {110, 478}, 6, false},   {"window2", "kitchenScene", {258, 478}, 6, false},
        {"sinkTarget", "kitchenScene", {427, 90}, 4, false}, {"rackTarget", "kitchenScene", {223, 474}, 4, false},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Node* n = node(row.name);
        // Stops here when a name finds nothing, since the lines below use the pointer.
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getParent()->getName(), row.parent);
        EXPECT_TRUE(samePoint(n->getPosition(), row.position));
        EXPECT_EQ(n->getLocalZOrder(), row.z);
        EXPECT_EQ(n->isVisible(), row.visible);
    }
    EXPECT_EQ(sprite("foam")->getScale(), 0.0f);
    for (const char* target : {"sinkTarget", "rackTarget"}) {
        EXPECT_EQ(sprite(target)->getContentSize(), Size(150, 150)) << target;
    }
    // The nine dishes share one point and one depth in the hand, so their creation order alone
    // settles which draws on top: dish 0 lies at the back and dish 8 in front.
    for (int i = 0; i < kDishCount; ++i) {
        EXPECT_TRUE(samePoint(dish(i)->getPosition(), {38, 31})) << i;
        EXPECT_EQ(dish(i)->getLocalZOrder(), 3) << i;
        EXPECT_EQ(mud(i)->getLocalZOrder(), 0) << i;
    }
}

// Equal depths draw in the order the rows create them.
TEST_F(KitchenLayout, TheRowsDrawInCreationOrderWithinEachDepth) {
    // Depth 0 runs from background to ripple, 4 holds the two targets, 6 runs from sponge to
    // window2, then come nextButton at 10, foam at 14 and hintHand at 20. Moving a row among
    // others of its depth changes what covers what.
    const std::vector<std::string> scene = {"background", "character",  "table",       "shampoo",   "tapHandle",
                                            "tapStream",  "sinkWater",  "sinkBubbles", "ripple",    "sinkTarget",
                                            "rackTarget", "sponge",     "openDoor1",   "openDoor2", "window1",
                                            "window2",    "nextButton", "foam",        "hintHand",  "starParticle"};
    EXPECT_EQ(drawOrder(layer()), scene);
    EXPECT_EQ(drawOrder(node("character")),
              (std::vector<std::string>{"eyeBall", "eyeBall1", "eyeBall2", "characterHand"}));
    std::vector<std::string> dishes;
    dishes.reserve(kDishCount);
    for (int i = 0; i < kDishCount; ++i) dishes.push_back(entry("dishes", i));
    EXPECT_EQ(drawOrder(node("characterHand")), dishes);
}

struct DishLiteral {
    const char* dirt;   // without "Kitchen/"
    Vec2 dirtPosition;  // in the dish's space
    Vec2 rackSlot;
};

TEST_F(KitchenLayout, EachDishCarriesItsOwnDirtAndHasItsOwnSlot) {
    // Row i is dish i, counted from 0; the fixed size makes a tenth row fail to compile.
    const DishLiteral rows[kDishCount] = {
        {"cup-mud-1.png", {38, 31}, {97, 458}},  {"cup-mud.png", {38, 31}, {158, 397}},
        {"knife-mud.png", {71, 34}, {106, 401}}, {"jug-mud.png", {34, 28}, {108, 521}},
        {"tray-mud.png", {72, 29}, {263, 529}},  {"glass-mud.png", {45, 27}, {167, 525}},
        {"patli-mud.png", {42, 14}, {263, 458}}, {"bowl-mud.png", {37, 36}, {261, 408}},
        {"spone-mud.png", {30, 34}, {158, 453}},
    };
    for (int i = 0; i < kDishCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string("Kitchen/") + rows[i].dirt, kitchen::kDishes[i].dirtPicture);
        EXPECT_TRUE(samePoint(mud(i)->getPosition(), rows[i].dirtPosition));
        EXPECT_TRUE(samePoint(kitchen::kDishes[i].rackSlot, rows[i].rackSlot));
    }
}
