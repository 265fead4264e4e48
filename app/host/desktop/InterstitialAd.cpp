#include "app/host/desktop/InterstitialAd.h"

#include "app/host/desktop/HostDrawing.h"

#include <cmath>

using namespace engine;

namespace desktop {
namespace {

constexpr Rect kAdCard{150, 70, 660, 500};
// Fits just inside the card's outline of 4: x from 154 to 806, and a top edge at 566 where the
// card's is 570.
constexpr Rect kHeader{154, 486, 652, 80};
constexpr Color4B kHeaderColor{110, 190, 240, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

struct Block {
    Rect area;
    Color4B color;
};
// Three toy blocks as the ad's picture.
constexpr Block kBlocks[] = {
    {{300, 240, 90, 90}, {240, 90, 90, 255}},
    {{435, 240, 90, 90}, {250, 200, 70, 255}},
    {{570, 240, 90, 90}, {110, 200, 120, 255}},
};

struct Text {
    const char* text;
    float size;
    Vec2 centre;
    Color4B color;
};
constexpr Text kTexts[] = {
    {"Advertisement", 32, {320, 526}, kWhite},
    {"A placeholder ad for grown-ups", 30, {480, 410}, kOutline},
    {"In the phone app, a real ad shows here.", 22, {480, 170}, kOutline},
};

}  // namespace

void InterstitialAd::request() {
    if (state_ != State::None && state_ != State::Closed) return;
    state_ = State::Loading;
    // Without this restart a second request would inherit the full timer of the first and be
    // loaded at the next update.
    loadingFor_ = 0;
}

void InterstitialAd::show() {
    if (state_ != State::Loaded) return;
    state_ = State::Shown;
    shownFor_ = 0;
    pressingClose_.clear();
}

void InterstitialAd::update(float dt) {
    if (state_ == State::Loading) {
        loadingFor_ += dt;
        if (loadingFor_ >= kLoadSeconds) state_ = State::Loaded;
    } else if (state_ == State::Shown) {
        shownFor_ += dt;
    }
}

void InterstitialAd::touchBegan(int id, Vec2 designPoint) {
    if (isShown() && kCloseButton.containsPoint(designPoint)) pressingClose_.insert(id);
}

// The touch is forgotten wherever it ends. Only the moment of release is tested against the delay,
// so a finger put down at 2.5 s and lifted on the button at 3.1 s closes the card.
void InterstitialAd::touchEnded(int id, Vec2 designPoint) {
    const bool pressed = pressingClose_.erase(id) > 0;
    if (pressed && canClose() && kCloseButton.containsPoint(designPoint)) close();
}

void InterstitialAd::backPressed() {
    if (canClose()) close();
}

void InterstitialAd::close() {
    state_ = State::Closed;
    pressingClose_.clear();
}

std::string InterstitialAd::closeButtonText() const {
    if (!isShown() || canClose()) return "Close";
    // Rounded up, so the count runs 3, 2, 1 and never shows 0: at 2.2 s shown, 0.8 s are left and
    // the text says 1.
    const int secondsLeft = static_cast<int>(std::ceil(kCloseDelaySeconds - shownFor_));
    return "Close in " + std::to_string(secondsLeft);
}

void InterstitialAd::draw(Renderer& renderer) {
    if (!isShown()) return;
    // Made when first shown, so the fonts open only for a game that shows the card.
    if (!closeLabel_) {
        // closeLabel_ also stands for texts_: both are filled together, once, and kept for later
        // ads.
        closeLabel_ = makeLabel(closeButtonText(), 24, centreOf(kCloseButton), kOutline);
        for (const Text& text : kTexts) texts_.push_back(makeLabel(text.text, text.size, text.centre, text.color));
    }
    dimScreen(renderer);
    drawPanel(renderer, kAdCard, kCardColor, 4);
    renderer.fillRect(kHeader, kHeaderColor);
    for (const Block& block : kBlocks) drawPanel(renderer, block.area, block.color, 4);
    for (auto& text : texts_) drawLabel(renderer, *text);
    drawCloseButton(renderer);
}

void InterstitialAd::drawCloseButton(Renderer& renderer) {
    drawPanel(renderer, kCloseButton, canClose() ? kGreenButton : kDisabledButton);
    closeLabel_->setString(closeButtonText());
    drawLabel(renderer, *closeLabel_);
}

}  // namespace desktop
