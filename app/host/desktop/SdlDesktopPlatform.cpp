#include "app/host/desktop/SdlDesktopPlatform.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace desktop {

std::optional<int> SdlDesktopPlatform::ask(const MessageBox& box) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        const int id = static_cast<int>(i);
        Uint32 flags = 0;
        if (box.escapeButton == id) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        if (box.returnButton == id) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.push_back({flags, id, box.buttons[i].c_str()});
    }
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                                  parentWindow_ ? parentWindow_() : nullptr,
                                  box.title.c_str(),
                                  box.message.c_str(),
                                  static_cast<int>(buttons.size()),
                                  buttons.data(),
                                  nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        engine::logError("cannot show the message box \"%s\": %s", box.title.c_str(), SDL_GetError());
        return std::nullopt;
    }
    if (chosen < 0) return std::nullopt;
    return chosen;
}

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
