// SDL events built by hand, as the window system would deliver them.
#pragma once

#include "engine/runtime/Director.h"

#include <SDL_events.h>

#include <string>

namespace sdl_events {

// The button state follows from the type, so the two can't disagree. The device in which is 0 for
// an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}
inline SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    return mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button, which);
}
inline SDL_Event mouseUp(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    return mouseButton(SDL_MOUSEBUTTONUP, x, y, button, which);
}
// The mask of held buttons stays zero even during a drag, so a receiver has to remember the press
// itself.
inline SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window, 0 to 1, with y down. SDL_MOUSE_TOUCHID as the device marks
// a touch that SDL made from the mouse.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks the key downs that the system sends while a key is held.
inline SDL_Event key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

// The meaning of data1 and data2 depends on the event: for a size change they are the new width
// and height.
inline SDL_Event windowEvent(Uint32 windowId, Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// Letters are worked out from their distance to A, so A to Z must stay in one unbroken run in
// KeyCode: C is two after A and gives "C".
inline std::string keyName(engine::KeyCode key) {
    using engine::KeyCode;
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(KeyCode::A))));
    switch (key) {
        case KeyCode::None: return "None";
        case KeyCode::Back: return "Back";
        case KeyCode::Space: return "Space";
        case KeyCode::Enter: return "Enter";
        case KeyCode::Left: return "Left";
        case KeyCode::Right: return "Right";
        case KeyCode::Up: return "Up";
        case KeyCode::Down: return "Down";
        default: return "Other";
    }
}

// "began 0 10,20", "released Back": easy to compare and to read in a failure.
inline std::string describe(const engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    // Indexed by the event type, so the order must match InputEvent::Type, and a new type needs
    // its name here.
    static const char* const names[] = {"began", "moved", "ended", "cancelled", "pressed", "released"};
    std::string text = names[static_cast<int>(event.type)];
    if (event.type == Type::KeyPressed || event.type == Type::KeyReleased) return text + " " + keyName(event.key);
    // The casts drop the fraction instead of rounding: 480.9 reads as 480.
    return text + " " + std::to_string(event.touchId) + " " + std::to_string(static_cast<int>(event.viewPoint.x)) +
           "," + std::to_string(static_cast<int>(event.viewPoint.y));
}

}  // namespace sdl_events
