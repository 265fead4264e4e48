// The desktop host's platform in a browser page: a link opens in a new tab (the host
// asks the parental gate first), and leaving the game asks the game to go back to its
// main menu, since a page cannot close the tab it was opened in.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"

#include <functional>

namespace web {

class BrowserPlatform final : public desktop::DesktopPlatform {
public:
    // `backToMenu`: how the game returns to its main menu.
    explicit BrowserPlatform(std::function<void()> backToMenu) : backToMenu_(std::move(backToMenu)) {}

    bool openURL(const std::string& url) override;
    void requestQuit() override { backToMenu_(); }
    // A page stays open: the dialogue says that Yes goes back to the start.
    desktop::ExitWording exitWording() const override {
        return {"Back to the start?", "Yes goes back to the main menu."};
    }

private:
    std::function<void()> backToMenu_;
};

}  // namespace web
