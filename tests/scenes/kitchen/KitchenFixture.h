// The kitchen under test, with the moves a player makes on each dish: from the hand into
// the sink, soap onto the sponge, scrubbing, the tap on and off, into the cupboard.
#pragma once

#include "support/SceneFixture.h"

#include <array>

// The kitchen's numbers as its rules give them, so that a wrong value in the room's own
// tables fails here.
constexpr int kDishCount = 9;
// Where each dish rests in the cupboard, dish 1 first.
constexpr std::array<engine::Vec2, kDishCount> kRackSlots = {{
    {97, 458},
    {158, 397},
    {106, 401},
    {108, 521},
    {263, 529},
    {167, 525},
    {263, 458},
    {261, 408},
    {158, 453},
}};
constexpr engine::Vec2 kSinkTarget{427, 90};
constexpr engine::Vec2 kRackTarget{223, 474};
constexpr engine::Vec2 kTapHandle{241.25f, 126};
constexpr engine::Vec2 kShampooHome{33.65f, 187};
constexpr engine::Vec2 kShampooPouring{31, 138};
constexpr engine::Vec2 kSpongeHome{133, 85};
constexpr engine::Vec2 kDishInSink{427, 88};
constexpr engine::Vec2 kCharacterAtSink{622.15f, 267};
constexpr engine::Vec2 kCharacterGone{1122.15f, 267};
constexpr engine::Vec2 kLastDishSparkle{110, 78};
constexpr int kCarriedDishZ = 5;
constexpr int kScrubbingSpongeZ = 15;
// The hand's points, one for each step it shows.
constexpr engine::Vec2 kHintShampoo{66, 325};
constexpr engine::Vec2 kHintSponge{133, 135};
constexpr engine::Vec2 kHintSink{427, 138};
constexpr engine::Vec2 kHintTapScrubbed{250, 220};
constexpr engine::Vec2 kHintTapRinsing{250, 213};
constexpr engine::Vec2 kHintCupboard{223, 557};

class KitchenFixture : public SceneFixture {
protected:
    static constexpr const char* kShower = "sound sound/shower.wav";
    static constexpr engine::Vec2 kSink = kSinkTarget;
    static constexpr engine::Vec2 kCupboard = kRackTarget;
    static constexpr engine::Vec2 kTap = kTapHandle;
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
        drag(kShampooHome, kOverSponge);
        seconds(4.2f);
    }
    // Takes the sponge at home and moves it `moves` times over the sink.
    void scrub(int moves) {
        down(kSpongeHome);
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
