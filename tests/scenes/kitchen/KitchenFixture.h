// The kitchen under test, with the moves a player makes on each dish: from the hand into
// the sink, soap onto the sponge, scrubbing, the tap on and off, into the cupboard.
#pragma once

#include "scenes/rooms/kitchen/KitchenLayout.h"
#include "support/SceneFixture.h"

class KitchenFixture : public SceneFixture {
protected:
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

    engine::Sprite* dish(int i) const { return sprite(entry("dishes", i)); }
    engine::Sprite* mud(int i) const { return sprite(entry("dishMud", i)); }
    engine::ParticleSystem* sparkle() const { return particles("starParticle"); }
    float foamScale() const { return sprite("foam")->getScale(); }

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
        rub(kSink, moves);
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
