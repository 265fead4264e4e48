// The desktop platform on SDL: SDL_ShowMessageBox, SDL_OpenURL (which starts the system's
// opener directly, never through a shell) and an SDL_QUIT event for the frame loop.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"

#include <functional>

struct SDL_Window;

namespace desktop {

class SdlDesktopPlatform final : public DesktopPlatform {
public:
    // `parentWindow` gives the window the boxes belong to (null: none yet).
    explicit SdlDesktopPlatform(std::function<SDL_Window*()> parentWindow) : parentWindow_(std::move(parentWindow)) {}

    std::optional<int> ask(const MessageBox& box) override;
    bool openURL(const std::string& url) override;
    void requestQuit() override;

private:
    std::function<SDL_Window*()> parentWindow_;
};

}  // namespace desktop
