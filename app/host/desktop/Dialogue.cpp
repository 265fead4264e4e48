/*
 * Turns touches and keys into taps for the subclass, and paints the card. A press is remembered by
 * touch id or key code, and its release reaches buttonTapped or keyTapped only while the outcome
 * is still Open. Subclasses fill the card through addText and addButton and end it with finish,
 * after which later releases do nothing.
 */
#include "app/host/desktop/Dialogue.h"

#include "app/host/desktop/HostDrawing.h"

using namespace engine;

namespace desktop {
namespace {
constexpr float kButtonFontSize = 32;
}  // namespace

// Indices follow the order of adding and stay valid because no button is ever removed; subclasses
// compare them in buttonTapped and isEnabled.
int Dialogue::addButton(const std::string& text, const Rect& area, Color4B fill) {
    buttons_.push_back({area, fill, {text, kButtonFontSize, centreOf(area), nullptr}});
    return static_cast<int>(buttons_.size()) - 1;
}

void Dialogue::addText(const std::string& text, float fontSize, Vec2 centre) {
    texts_.push_back({text, fontSize, centre, nullptr});
}

void Dialogue::setButtonText(int index, const std::string& text) {
    // A negative index becomes a huge size_t, so at() throws rather than reading out of bounds.
    Text& shown = buttons_.at(static_cast<size_t>(index)).text;
    if (shown.text == text) return;
    shown.text = text;
    shown.label.reset();  // rendered again when next drawn
}

void Dialogue::setButtonFill(int index, Color4B fill) { buttons_.at(static_cast<size_t>(index)).fill = fill; }

std::optional<int> Dialogue::buttonAt(Vec2 designPoint) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].area.containsPoint(designPoint)) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<std::string> Dialogue::texts() const {
    std::vector<std::string> shown;
    for (const Text& text : texts_) shown.push_back(text.text);
    return shown;
}

std::optional<Rect> Dialogue::buttonArea(const std::string& text) const {
    for (const Button& button : buttons_)
        if (button.text.text == text) return button.area;
    return std::nullopt;
}

void Dialogue::touchBegan(int id, Vec2 designPoint) {
    if (auto index = buttonAt(designPoint)) pressing_[id] = *index;
}

void Dialogue::touchEnded(int id, Vec2 designPoint) {
    const auto it = pressing_.find(id);
    if (it == pressing_.end()) return;
    const int index = it->second;
    // Forgotten before the checks, so a release elsewhere or on a disabled button also ends the
    // press.
    pressing_.erase(it);
    // Off the buttons buttonAt is nullopt, which equals no index. isEnabled is asked at release,
    // not at press.
    if (isOpen() && buttonAt(designPoint) == index && isEnabled(index)) buttonTapped(index);
}

void Dialogue::keyPressed(KeyCode key) { pressedKeys_.insert(key); }

void Dialogue::keyReleased(KeyCode key) {
    // erase returns 0 for a key whose press was not recorded here.
    if (pressedKeys_.erase(key) > 0 && isOpen()) keyTapped(key);
}

void Dialogue::drawText(Renderer& renderer, Text& text) {
    if (!text.label) text.label = makeLabel(text.text, text.fontSize, text.centre, kOutline);
    drawLabel(renderer, *text.label);
}

void Dialogue::draw(Renderer& renderer) {
    dimScreen(renderer);
    drawPanel(renderer, card_, kCardColor, 5);
    for (Text& text : texts_) drawText(renderer, text);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        Button& button = buttons_[i];
        drawPanel(renderer, button.area, isEnabled(static_cast<int>(i)) ? button.fill : kDisabledButton, 4);
        drawText(renderer, button.text);
    }
    drawContent(renderer);
}

}  // namespace desktop
