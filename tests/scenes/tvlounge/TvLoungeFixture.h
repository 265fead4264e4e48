// The TV lounge under test, with the moves a player makes: dragging things into the basket,
// carrying the furniture, and rubbing with a held tool.
#pragma once

#include "support/SceneFixture.h"

#include <array>

// The TV lounge's numbers as its rules give them, so that a wrong value in the room's own
// tables fails here: where the loose things lie ("T.v room/n.png" is thing n), the cobwebs
// and the stains.
constexpr int kItemCount = 13;
constexpr std::array<engine::Vec2, kItemCount> kItems = {{
    {239.47f, 56},
    {390, 7},
    {390.83f, 124},
    {340.2f, 50},
    {215.01f, 21},
    {606.41f, 86},
    {499.92f, 17},
    {614.17f, 14},
    {669.72f, 79},
    {540.21f, 51},
    {284.67f, 73},
    {667.49f, 19},
    {295.59f, 33},
}};
constexpr std::array<engine::Vec2, 4> kCobwebs = {{{64.65f, 226}, {514.91f, 351}, {910.19f, 228}, {741.07f, 323}}};
constexpr std::array<engine::Vec2, 4> kWallStains = {{{238.88f, 394}, {508, 263}, {645.11f, 362}, {889.52f, 303}}};

class TvLoungeFixture : public SceneFixture {
protected:
    static constexpr engine::Vec2 kBasketDrop{787, 63};
    static constexpr engine::Vec2 kBroomButton{61.77f, 329};
    static constexpr engine::Vec2 kPaintButton{61.77f, 429};
    static constexpr engine::Vec2 kRemote{575, 12};     // clear of the crayon beside it
    static constexpr engine::Vec2 kTablePart{570, 67};  // on the leg, clear of the table
    static constexpr engine::Vec2 kOverTheTable{632, 140};
    static constexpr engine::Vec2 kOverTheSofa{150, 110};
    static constexpr engine::Vec2 kCushion{860, 43};  // clear of the things in the basket
    static constexpr int kRubsToClean = 25;

    void SetUp() override {
        SceneFixture::SetUp();
        start("TvLoungeScene");
        frames();
    }

    engine::Sprite* item(int n) const { return sprite(entry("items", n - 1)); }
    engine::Sprite* cobweb(int n) const { return sprite(entry("cobwebs", n - 1)); }
    engine::Sprite* stain(int n) const { return sprite(entry("wallStains", n - 1)); }
    engine::ParticleSystem* star() const { return particles("starParticle"); }

    // Each thing from where it lies into the basket, in list order.
    void fillTheBasket() {
        for (int n = 1; n <= kItemCount; ++n) drag(kItems[n - 1], kBasketDrop);
    }
    void mendTheTable() {
        drag(kTablePart, kOverTheTable);
        seconds(1.6f);
    }
    void placeChairVaseAndCushion() {
        drag(at("chair"), {700, 120});
        drag(at("vase"), {600, 200});
        drag(kCushion, kOverTheSofa);
        seconds(1.1f);
    }
    void playToTheBroom() {
        fillTheBasket();
        mendTheTable();
        placeChairVaseAndCushion();
    }
};
