// The input aid for players who cannot drag: an overlay just above the scene (the
// director's OverlayOrder::Pointer band) that, in InputMode::Taps, turns taps and presses
// into the drags the rooms ask for (TapsOnlyAid) and, in InputMode::Keys, moves a pointer
// with the arrow keys whose finger is Space or Enter (KeyPointerAid). In InputMode::Direct
// it lets everything through. The scenes only ever see ordinary touches and keys.
//
// It draws above the game, in no scene: a gently pulsing ring where the taps' finger is
// held, and the keyboard pointer (a ring, filled while its finger is down).
#pragma once

#include "engine/core/InputMode.h"
#include "engine/input/KeyPointerAid.h"
#include "engine/input/TapsOnlyAid.h"
#include "engine/input/VirtualFinger.h"
#include "engine/runtime/Director.h"

#include <optional>
#include <string_view>

namespace engine {

class InputAid final : public Overlay {
public:
    InputAid() : finger_(this), taps_(finger_), keys_(finger_) {}

    // Takes effect at once: a finger the aid holds is cancelled.
    void setMode(InputMode mode);
    InputMode mode() const { return mode_; }

    bool handleInput(const InputEvent& event, Vec2 designPoint) override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;

    // Where the aid's finger is down, if it is.
    std::optional<Vec2> finger() const;
    Vec2 keyPointer() const { return keys_.position(); }

private:
    void drawHeldRing(Renderer& renderer) const;
    void drawKeyPointer(Renderer& renderer) const;

    InputMode mode_ = InputMode::Direct;
    VirtualFinger finger_;
    TapsOnlyAid taps_;
    KeyPointerAid keys_;
    double seconds_ = 0;  // the ring's pulse
};

}  // namespace engine
