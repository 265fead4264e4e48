// The desktop host's platform in a browser page: a link opens in a new tab (the host
// asks the parental gate first), and leaving the game returns to the main menu, since a
// page cannot close the tab it was opened in.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"

namespace web {

class BrowserPlatform final : public desktop::DesktopPlatform {
public:
    static constexpr const char* kMenuScene = "MainScene";

    bool openURL(const std::string& url) override;
    // The main menu replaces the running scene at the next frame; in the main menu
    // already, the game stays as it is.
    void requestQuit() override;
    // A page stays open: the dialogue says that Yes goes back to the start.
    desktop::ExitWording exitWording() const override {
        return {"Back to the start?", "Yes goes back to the main menu."};
    }
};

}  // namespace web
