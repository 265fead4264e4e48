/*
 * Opens a shared library on the first symbol lookup and resolves names in it; a failed open is
 * never retried.
 */
#include "engine/assets/LateLibrary.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

void* LateLibrary::symbol(const char* name) {
    std::call_once(opened_, [this] {
        handle_ = SDL_LoadObject(fileName_);
        if (!handle_) logError("cannot open %s: %s", fileName_, SDL_GetError());
    });
    return handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
}

}  // namespace engine
