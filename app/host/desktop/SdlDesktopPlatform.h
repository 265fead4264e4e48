// The desktop platform on SDL: SDL_OpenURL (which starts the system's opener directly,
// never through a shell) and an SDL_QUIT event for the frame loop.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"

namespace desktop {

class SdlDesktopPlatform final : public DesktopPlatform {
public:
    bool openURL(const std::string& url) override;
    void requestQuit() override;
};

}  // namespace desktop
