// A dialogue the game draws over itself: a card on the dimmed screen with texts and big
// buttons in the game's style. While it is open it takes every touch and key.
//
// A button is used by a touch that begins and ends on it; a key by its press and its
// release both made while the dialogue is open, so a key held from before does nothing
// here. Once the dialogue has an outcome it is over: the host acts on it and drops it.
// Its texts are rendered when it is first drawn.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EventListener.h"
#include "engine/scene/Label.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace desktop {

class Dialogue {
public:
    enum class Outcome { Open, Confirmed, Cancelled };

    virtual ~Dialogue() = default;
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

    Outcome outcome() const { return outcome_; }
    bool isOpen() const { return outcome_ == Outcome::Open; }

    void touchBegan(int id, engine::Vec2 designPoint);
    void touchEnded(int id, engine::Vec2 designPoint);
    void touchCancelled(int id) { pressing_.erase(id); }
    void keyPressed(engine::KeyCode key);
    void keyReleased(engine::KeyCode key);

    void draw(engine::Renderer& renderer);

    // Where the button showing `text` is (the tests tap it as a user would).
    std::optional<engine::Rect> buttonArea(const std::string& text) const;
    // The card's texts besides the buttons', top to bottom as added.
    std::vector<std::string> texts() const;

protected:
    explicit Dialogue(const engine::Rect& card) : card_(card) {}

    // Returns the new button's index.
    int addButton(const std::string& text, const engine::Rect& area, engine::Color4B fill);
    void addText(const std::string& text, float fontSize, engine::Vec2 centre);
    // A button that shows a setting changes its words and colour as the setting does.
    void setButtonText(int index, const std::string& text);
    void setButtonFill(int index, engine::Color4B fill);
    void finish(Outcome outcome) { outcome_ = outcome; }

    virtual void buttonTapped(int index) = 0;
    // A key pressed and released while open.
    virtual void keyTapped(engine::KeyCode key) = 0;
    virtual bool isEnabled(int /*index*/) const { return true; }
    // What the dialogue draws over its card and buttons.
    virtual void drawContent(engine::Renderer& /*renderer*/) {}

private:
    struct Text {
        std::string text;
        float fontSize;
        engine::Vec2 centre;
        std::unique_ptr<engine::Label> label;
    };
    struct Button {
        engine::Rect area;
        engine::Color4B fill;
        Text text;
    };

    static void drawText(engine::Renderer& renderer, Text& text);

    std::optional<int> buttonAt(engine::Vec2 designPoint) const;

    engine::Rect card_;
    std::vector<Button> buttons_;
    std::vector<Text> texts_;
    std::map<int, int> pressing_;  // touch id → the button it began on
    std::set<engine::KeyCode> pressedKeys_;
    Outcome outcome_ = Outcome::Open;
};

}  // namespace desktop
