// The TV lounge under test, with the moves a player makes: dragging things into the basket,
// carrying the furniture, and rubbing with a held tool.
#pragma once

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/rooms/tvlounge/TvLoungeLayout.h"
#include "support/SceneFixture.h"

#include <cmath>
#include <string>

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

    void drag(engine::Vec2 from, engine::Vec2 to) {
        down(from);
        move(to);
        up(to);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

    engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(node(name)); }
    engine::Sprite* item(int n) const { return sprite("items[" + std::to_string(n - 1) + "]"); }
    engine::Sprite* cobweb(int n) const { return sprite("cobwebs[" + std::to_string(n - 1) + "]"); }
    engine::Sprite* stain(int n) const { return sprite("wallStains[" + std::to_string(n - 1) + "]"); }
    engine::ParticleSystem* star() const { return dynamic_cast<engine::ParticleSystem*>(node("starParticle")); }
    engine::Vec2 at(const std::string& name) const { return node(name)->getPosition(); }

    size_t clicks() const { return countTrace("sound sound/btnclick.wav"); }
    size_t sparkles() const { return countTrace("sound sound/sparkle.wav"); }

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
    // Moves the held tool over a point `times` times; the touch stays down.
    void rub(engine::Vec2 spot, int times = kRubsToClean) {
        for (int i = 0; i < times; ++i) move(spot);
    }
};

// Whether a node stands at a point, to within a hundredth of a point, saying where it is if not.
inline testing::AssertionResult standsAt(const engine::Node* n, engine::Vec2 p) {
    const engine::Vec2 q = n->getPosition();
    if (std::abs(q.x - p.x) <= 0.01f && std::abs(q.y - p.y) <= 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << n->getName() << " stands at (" << q.x << ", " << q.y << ")";
}
