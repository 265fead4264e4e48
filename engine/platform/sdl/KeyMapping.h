// The engine key an SDL key stands for.
#pragma once

#include "engine/runtime/EventListener.h"

#include <SDL_keyboard.h>

namespace engine {

// Escape and the platform back key are Back; space, the enter keys and the letters map to
// their own codes (letters by the layout's meaning, not the key's position); anything
// else is Other.
KeyCode keyCodeFor(const SDL_Keysym& key);

}  // namespace engine
