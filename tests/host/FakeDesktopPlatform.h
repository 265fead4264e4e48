// A desktop platform for the tests: message boxes are answered by a chooser the test
// sets, and what the host asked, opened and ended is recorded.
#pragma once

#include "app/host/desktop/DesktopPlatform.h"

#include <functional>
#include <string>
#include <vector>

class FakeDesktopPlatform final : public desktop::DesktopPlatform {
public:
    using Chooser = std::function<std::optional<int>(const desktop::MessageBox&)>;

    std::optional<int> ask(const desktop::MessageBox& box) override {
        boxes.push_back(box);
        return chooser ? chooser(box) : std::nullopt;
    }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void requestQuit() override { ++quitRequests; }

    Chooser chooser;
    std::vector<desktop::MessageBox> boxes;
    std::vector<std::string> opened;
    int quitRequests = 0;
};
