// The TV lounge under test, with the moves a player makes: dragging things into the basket,
// carrying the furniture, and rubbing with a held tool.
#pragma once

#include "scenes/rooms/tvlounge/TvLoungeLayout.h"
#include "support/SceneFixture.h"

class TvLoungeFixture : public SceneFixture {
protected:
    static constexpr engine::Vec2 kBasketDrop = tvlounge::kInTheBasket;
    static constexpr engine::Vec2 kBroomButton{61.77f, 329};
    static constexpr engine::Vec2 kPaintButton{61.77f, 429};
    static constexpr engine::Vec2 kRemote{575, 12};       // clear of the crayon beside it
    static constexpr engine::Vec2 kTablePart{570, 67};    // on the leg, clear of the table
    static constexpr engine::Vec2 kOverTheTable{632, 140};
    static constexpr engine::Vec2 kOverTheSofa{150, 110};
    static constexpr engine::Vec2 kCushion{860, 43};       // clear of the things in the basket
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
        for (int n = 1; n <= tvlounge::kItemCount; ++n) drag(tvlounge::kItems[n - 1], kBasketDrop);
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
