// What the transitions look like, frame by frame, on the software renderer: two scenes of
// one flat colour each make every pixel predictable.
#include "engine/runtime/Transition.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"
#include "support/SolidTexture.h"

#include <array>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

constexpr Uint32 kOutgoing = 0xFF0000;  // red
constexpr Uint32 kIncoming = 0x00FF00;  // green
constexpr Color3B kFadeColour{0, 0, 255};
constexpr int kWidth = 960, kHeight = 640;
// A transition of 1 s: 60 frames, so a quarter, the middle and three quarters fall on frames.
constexpr int kFrames = 60;

std::unique_ptr<Scene> flatScene(Uint32 rgb) {
    auto scene = Scene::create();
    Sprite* picture = scene->addChild(Sprite::create());
    picture->setTexture(solidTexture(kWidth, kHeight, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    picture->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    return scene;
}

int channel(Uint32 rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

}  // namespace

class TransitionLook : public HeadlessFixture {
protected:
    // Starts the transition and runs its first frame, which shows the start.
    void begin(std::unique_ptr<TransitionScene> transition) {
        director().runWithScene(flatScene(kOutgoing));
        frames();
        director().replaceScene(std::move(transition));
        frames();
        ASSERT_TRUE(director().isTransitionRunning());
    }
    // The screen after `k` more frames of the transition.
    SDL_Surface* after(int k) {
        frames(k - shown_);
        shown_ = k;
        runtime().render();
        return runtime().surface();
    }
    // The one colour of the whole screen, as sampled at its corners and centre; 0x1000000
    // when they differ.
    static Uint32 uniformColour(SDL_Surface* s) {
        const Uint32 centre = pixelAt(s, kWidth / 2, kHeight / 2);
        for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
            if (pixelAt(s, x, y) != centre) return 0x1000000;
        return centre;
    }

private:
    int shown_ = 0;
};

TEST_F(TransitionLook, FadeCoversFullyAtTheMiddleAndUncoversAsItCovered) {
    begin(TransitionFade::create(1.0f, flatScene(kIncoming), kFadeColour));
    std::array<Uint32, kFrames> colours{};
    std::array<int, kFrames> cover{};
    for (int k = 0; k < kFrames; ++k) {
        SCOPED_TRACE(k);
        const Uint32 colour = colours[k] = uniformColour(after(k));
        ASSERT_LT(colour, 0x1000000u) << "the whole screen is one colour";
        // The old scene under the colour in the first half, the new one in the second.
        const bool firstHalf = k < kFrames / 2;
        const int shown = channel(colour, firstHalf ? 16 : 8), hidden = channel(colour, firstHalf ? 8 : 16);
        cover[k] = channel(colour, 0);
        EXPECT_EQ(hidden, 0);
        EXPECT_NEAR(shown + cover[k], 255, 1);
        const double expected = 255 * (1 - std::abs(2.0 * k / kFrames - 1));
        EXPECT_NEAR(cover[k], expected, 1);
    }
    EXPECT_EQ(colours[0], kOutgoing);  // the start shows the old scene as it was
    EXPECT_EQ(colours[kFrames / 2], 0x0000FFu);
    for (int k = 1; k < kFrames / 2; ++k) {
        EXPECT_GT(cover[k], cover[k - 1]) << k;
        EXPECT_NEAR(cover[kFrames - k], cover[k], 1) << k;
    }
    // The last frame ends the transition: the new scene alone.
    EXPECT_EQ(uniformColour(after(kFrames)), kIncoming);
    EXPECT_FALSE(director().isTransitionRunning());
}

TEST_F(TransitionLook, HorizontalWipeUncoversTheNewSceneFromTheLeftByTheTimeElapsed) {
    begin(TransitionProgressHorizontal::create(1.0f, flatScene(kIncoming)));
    for (int k = 0; k < kFrames; ++k) {
        SCOPED_TRACE(k);
        SDL_Surface* screen = after(k);
        const int edge = kWidth * k / kFrames;  // the wipe's edge, a whole column on every frame
        for (int y : {0, kHeight / 2, kHeight - 1}) {
            if (edge > 0) {
                EXPECT_EQ(pixelAt(screen, 0, y), kIncoming) << y;
                EXPECT_EQ(pixelAt(screen, edge - 1, y), kIncoming) << y;
            }
            EXPECT_EQ(pixelAt(screen, edge, y), kOutgoing) << y;
            EXPECT_EQ(pixelAt(screen, kWidth - 1, y), kOutgoing) << y;
        }
    }
    EXPECT_EQ(uniformColour(after(kFrames)), kIncoming);
    EXPECT_FALSE(director().isTransitionRunning());
}

// The incoming scene's pictures are uploaded over the transition's frames, those on screen
// first: the background's texture takes the first frame's share before a large picture off
// screen drawn before it, which follows in a later frame.
TEST_F(TransitionLook, TheIncomingScenesPicturesOnScreenAreUploadedFirst) {
    auto incoming = flatScene(kIncoming);
    Texture* background = static_cast<Sprite*>(incoming->getChildren().front().get())->getTexture();
    Sprite* aside = incoming->addChild(Sprite::create(), -1);
    aside->setTexture(solidTexture(1000, kHeight, 0, 0, 255));
    aside->setPosition(3.0f * kWidth, kHeight / 2.0f);
    begin(TransitionProgressHorizontal::create(1.0f, std::move(incoming)));
    after(0);
    EXPECT_TRUE(background->isMade());
    EXPECT_FALSE(aside->getTexture()->isMade());
    for (int k = 1; k < kFrames; ++k) after(k);
    EXPECT_TRUE(background->isUploaded());
    EXPECT_TRUE(aside->getTexture()->isUploaded());
}
