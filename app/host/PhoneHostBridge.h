// The host of the phone build: the Java host activity (JniHostBridge) shows the ads and
// the exit dialogue, but a link leaves the game only past the parental gate, which the
// game draws over itself (the desktop host's gate, as the director's overlay) before it
// asks the activity to open it. The activity also keeps the player's settings.
#pragma once

#include "app/host/DesktopHostBridge.h"
#include "app/host/JniHostBridge.h"
#include "host/HostBridge.h"

#include <memory>

class PhoneHostBridge final : public HostBridge, public engine::Overlay {
public:
    explicit PhoneHostBridge(std::unique_ptr<JniHostBridge> activity);

    void showAddBanner() override { activity_->showAddBanner(); }
    void hideAddBanner() override { activity_->hideAddBanner(); }
    void requestNewInterstitial() override { activity_->requestNewInterstitial(); }
    void showAdmobInterstitial() override { activity_->showAdmobInterstitial(); }
    std::optional<bool> isInterstialClosed() override { return activity_->isInterstialClosed(); }
    void showExitDialogue() override { activity_->showExitDialogue(); }
    // Opens the gate; the activity's openURL once it is passed.
    void openURL(const std::string& url) override { gate_.openURL(url); }
    std::string keepSettings(const std::string& text) { return activity_->keepSettings(text); }

    bool handleInput(const engine::InputEvent& event, engine::Vec2 designPoint) override {
        return gate_.handleInput(event, designPoint);
    }
    void update(float dt) override { gate_.update(dt); }
    void draw(engine::Renderer& renderer) override { gate_.draw(renderer); }

    // The open gate, if any.
    const desktop::Dialogue* dialogue() const { return gate_.dialogue(); }

private:
    std::unique_ptr<JniHostBridge> activity_;
    // Without ads of its own: only its gate is used.
    DesktopHostBridge gate_;
};
