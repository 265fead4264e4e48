/*
 * Hands links to SDL and logs a refusal with SDL's reason; quitting is only queued, so the caller
 * returns before the loop sees it.
 */
#include "app/host/desktop/SdlDesktopPlatform.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace desktop {

bool SdlDesktopPlatform::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::logError("cannot open \"%s\": %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void SdlDesktopPlatform::requestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace desktop
