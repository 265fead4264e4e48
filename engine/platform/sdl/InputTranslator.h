// Turns SDL's mouse, finger and key events into the director's input events, one touch
// at a time. The left mouse button is touch 0, and only while it is held (a mouse that
// merely moves is no touch); each finger gets the lowest free id from 1 for as long as
// it is down. Touch points are view points (y down) of a view whose frame is the window.
//
// SDL can synthesise mouse events from fingers and fingers from the mouse; the runtime
// turns both off with hints, and events marked as synthesised are ignored here as well,
// so each physical action arrives once.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/runtime/Director.h"

#include <SDL_events.h>

#include <map>
#include <optional>
#include <vector>

namespace engine {

class InputTranslator {
public:
    static constexpr int kMouseTouchId = 0;

    // The input event the SDL event stands for, if any. Finger positions are fractions of
    // the window and are scaled to `frameSize`; mouse positions are window points already.
    std::optional<InputEvent> translate(const SDL_Event& event, Size frameSize);

    // Cancels every touch in progress, at its last position (the window lost the user).
    std::vector<InputEvent> cancelAll();

private:
    struct ActiveTouch {
        int id;
        Vec2 lastPoint;
    };

    std::optional<InputEvent> mouseButton(const SDL_MouseButtonEvent& button);
    std::optional<InputEvent> mouseMotion(const SDL_MouseMotionEvent& motion);
    std::optional<InputEvent> finger(const SDL_TouchFingerEvent& finger, Uint32 type, Size frameSize);
    int freeFingerId() const;

    std::optional<Vec2> heldMouse_;  // where the held left button is; empty when not held
    std::map<SDL_FingerID, ActiveTouch> fingers_;
};

}  // namespace engine
