// The engine key an SDL key stands for.
#pragma once

#include "engine/runtime/EventListener.h"

#include <SDL_events.h>
#include <SDL_keyboard.h>

namespace engine {

// Escape and the platform back key are Back; space, the enter keys, the arrows and the
// letters map to their own codes (letters by the layout's meaning, not the key's position); anything
// else is Other.
KeyCode keyCodeFor(const SDL_Keysym& key);

// F11 pressed or released: the full-screen switch, which the game never sees.
inline bool isFullscreenKey(const SDL_Event& event) {
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F11;
}

}  // namespace engine
