// A desktop platform for the tests: what the host opened and ended is recorded.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"

#include <optional>
#include <string>
#include <vector>

class FakeDesktopPlatform final : public desktop::DesktopPlatform {
public:
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void requestQuit() override { ++quitRequests; }
    desktop::ExitWording exitWording() const override { return wording ? *wording : DesktopPlatform::exitWording(); }

    std::vector<std::string> opened;
    int quitRequests = 0;
    std::optional<desktop::ExitWording> wording;  // the desktop's own unless set
};
