/*
 * Collects a typed number and compares it with the question's answer. Pad taps arrive through
 * buttonTapped and edit entry_, which isEnabled reads to unlock OK and drawContent shows in the
 * boxes. OK and Enter both end in answer, which closes the dialogue whether the number is right or
 * wrong.
 */
#include "app/host/desktop/GateDialogue.h"

#include "app/host/desktop/HostDrawing.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Rect kGateCard{170, 24, 620, 592};
constexpr Size kKey{110, 72};
constexpr float kKeyGap = 14;
constexpr float kPadLeft = 220, kPadTop = 392;  // the top edge of the pad's first row
constexpr Rect kCancelButton{630, 44, 140, 72};
constexpr Size kBox{64, 76};
constexpr float kBoxesTop = 492, kBoxGap = 16;
constexpr Color4B kBoxColor{255, 255, 255, 255};

// The pad, as on a phone: 1 2 3 / 4 5 6 / 7 8 9 / Delete 0 OK.
Rect keyArea(int column, int row) {
    // Rows go down from kPadTop as y shrinks: column 1, row 1 (the 5) starts at x = 220 + 124 =
    // 344, y = 392 - 72 - 86 = 234.
    return {kPadLeft + column * (kKey.width + kKeyGap), kPadTop - kKey.height - row * (kKey.height + kKeyGap),
            kKey.width, kKey.height};
}

Rect boxArea(int index) {
    const float width = ParentalGate::kAnswerDigits * kBox.width + (ParentalGate::kAnswerDigits - 1) * kBoxGap;
    // Centres the row of boxes over the pad's middle column.
    const float left = centreOf(keyArea(1, 0)).x - width / 2;
    return {left + index * (kBox.width + kBoxGap), kBoxesTop - kBox.height, kBox.width, kBox.height};
}

}  // namespace

GateDialogue::GateDialogue(GateQuestion question, const std::string& purpose)
    : Dialogue(kGateCard), question_(std::move(question)) {
    addText(purpose, 24, {480, 580});
    // Reads the member, since the parameter has been moved from.
    addText(question_.text, 34, {480, 530});
    // Digits go in first, from 0, because buttonTapped treats indices up to 9 as digits. For 7,
    // column is 6 % 3 = 0 and row 6 / 3 = 2.
    for (int digit = 0; digit <= 9; ++digit) {
        const Rect area = digit == 0 ? keyArea(1, 3) : keyArea((digit - 1) % 3, (digit - 1) / 3);
        addButton(std::to_string(digit), area, kBlueButton);  // the button's index is its digit
    }
    delete_ = addButton(kDelete, keyArea(0, 3), kBlueButton);
    ok_ = addButton(kOk, keyArea(2, 3), kGreenButton);
    cancel_ = addButton(kCancel, kCancelButton, kCoralButton);
}

bool GateDialogue::isEnabled(int index) const { return index != ok_ || entryIsComplete(); }

void GateDialogue::buttonTapped(int index) {
    if (index <= 9) {
        // Once the entry is full, further digits are ignored until Delete makes room.
        if (!entryIsComplete()) entry_ += static_cast<char>('0' + index);
    } else if (index == delete_) {
        if (!entry_.empty()) entry_.pop_back();
    } else if (index == ok_) {
        answer();
    } else if (index == cancel_) {
        finish(Outcome::Cancelled);
    }
}

void GateDialogue::keyTapped(KeyCode key) {
    if (key == KeyCode::Back) finish(Outcome::Cancelled);
    if (key == KeyCode::Enter && entryIsComplete()) answer();
}

// Needs a complete entry, as std::stoi throws on an empty string: touchEnded checks isEnabled for
// OK, and keyTapped checks for Enter itself.
void GateDialogue::answer() { finish(std::stoi(entry_) == question_.answer ? Outcome::Confirmed : Outcome::Cancelled); }

void GateDialogue::drawContent(Renderer& renderer) {
    for (int i = 0; i < ParentalGate::kAnswerDigits; ++i) {
        drawPanel(renderer, boxArea(i), kBoxColor, 4);
        if (!entryDigits_[i]) entryDigits_[i] = makeLabel("", 44, centreOf(boxArea(i)), kOutline);
        // Set on every draw, so a deleted digit empties its box again.
        entryDigits_[i]->setString(i < static_cast<int>(entry_.size()) ? entry_.substr(i, 1) : "");
        drawLabel(renderer, *entryDigits_[i]);
    }
}

}  // namespace desktop
