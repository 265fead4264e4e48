// The kitchen under test, with the moves a player makes on each dish: from the hand into
// the sink, soap onto the sponge, scrubbing, the tap on and off, into the cupboard.
#pragma once

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "scenes/rooms/kitchen/KitchenTables.h"
#include "support/SceneFixture.h"

#include <cmath>
#include <string>

class KitchenFixture : public SceneFixture {
protected:
    static constexpr const char* kClick = "sound sound/btnclick.wav";
    static constexpr const char* kSparkle = "sound sound/sparkle.wav";
    static constexpr const char* kShower = "sound sound/shower.wav";
    static constexpr engine::Vec2 kSink = kitchen::kSinkTarget;
    static constexpr engine::Vec2 kCupboard = kitchen::kRackTarget;
    static constexpr engine::Vec2 kTap = kitchen::kTapHandle;
    static constexpr engine::Vec2 kOverSponge{100, 120};  // the soap bottle's box meets the sponge's
    static constexpr engine::Vec2 kEmptyWall{800, 450};   // nothing of the room answers here

    void SetUp() override {
        SceneFixture::SetUp();
        start("kitchenScene");
        frames();
    }

    using SceneFixture::down;
    using SceneFixture::move;
    using SceneFixture::tap;
    using SceneFixture::up;
    void down(engine::Vec2 p) { down(p.x, p.y); }
    void move(engine::Vec2 p) { move(p.x, p.y); }
    void up(engine::Vec2 p) { up(p.x, p.y); }
    void tap(engine::Vec2 p) { SceneFixture::tap(p.x, p.y); }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        down(from);
        move(to);
        up(to);
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

    engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(node(name)); }
    engine::Sprite* dish(int i) const { return sprite("dishes[" + std::to_string(i) + "]"); }
    engine::Sprite* mud(int i) const { return sprite("dishMud[" + std::to_string(i) + "]"); }
    engine::ParticleSystem* sparkle() const { return dynamic_cast<engine::ParticleSystem*>(node("starParticle")); }
    float foamScale() const { return sprite("foam")->getScale(); }
    size_t sparkles() const { return countTrace(kSparkle); }

    // Where a node stands on the screen, whatever its parent.
    engine::Vec2 onScreen(const engine::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    // The character has arrived with dish i in the hand; it goes into the sink and the
    // character walks off.
    void intoSink(int i) {
        drag(onScreen(dish(i)), kSink);
        seconds(1.1f);
    }
    void pourSoap() {
        drag(kitchen::kShampooHome, kOverSponge);
        seconds(4.2f);
    }
    // Takes the sponge at home and moves it `moves` times over the sink.
    void scrub(int moves) {
        down(kitchen::kSpongeHome);
        for (int m = 0; m < moves; ++m) move(kSink);
        up(kSink);
        seconds(1.1f);
    }
    void waterOn() { tap(kTap); }
    void rinse() {
        waterOn();
        seconds(2.1f);
        tap(kTap);
    }
    // The rinsed dish follows any touch onto the cupboard; the character brings the next.
    void putAway() {
        drag(kEmptyWall, kCupboard);
        seconds(1.2f);
    }
    void wash(int i) {
        intoSink(i);
        if (i == 0) pourSoap();
        scrub(10);
        rinse();
        putAway();
    }
};
