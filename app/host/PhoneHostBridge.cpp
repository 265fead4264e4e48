#include "app/host/PhoneHostBridge.h"

namespace {

// Where the gate sends a link once it is passed: to the activity. Leaving the game is the
// activity's own exit dialogue, so the gate never asks to quit.
class ActivityLinks final : public desktop::DesktopPlatform {
public:
    explicit ActivityLinks(HostBridge& activity) : activity_(activity) {}

    bool openURL(const std::string& url) override {
        activity_.openURL(url);
        return true;
    }
    void requestQuit() override {}

private:
    HostBridge& activity_;
};

}  // namespace

PhoneHostBridge::PhoneHostBridge(std::unique_ptr<JniHostBridge> activity)
    : activity_(std::move(activity)), gate_(std::make_unique<ActivityLinks>(*activity_), AdMode::None) {}
