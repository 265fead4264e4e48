// The reason SDL (and SDL_mixer, which shares its error) gives for the last failure.
// Callers clear it with SDL_ClearError() before the call they report, since it can
// hold a stale message.
#pragma once

#include <SDL_error.h>

#include <string>

namespace engine {

inline std::string lastSdlError() {
    const char* error = SDL_GetError();
    return *error ? error : "unknown reason";
}

}  // namespace engine
