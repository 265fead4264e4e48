// The host of the window build, drawn over the game as the director's overlay:
//
// - showAddBanner / hideAddBanner: a placeholder banner strip along the bottom of the
//   screen; touches that begin on it stay there.
// - requestNewInterstitial / showAdmobInterstitial / isInterstialClosed: a placeholder
//   full-screen ad that loads for a second, is shown on request once loaded and takes
//   every touch while shown, until its close button is used (see InterstitialAd).
//   isInterstialClosed answers true from the close until the next request.
// - showExitDialogue: a message box; Yes ends the game.
// - openURL: web links only, and only past the parental gate; then the system opens it.
//
// A touch belongs to whoever took its beginning: the interstitial (while shown), the
// banner (when it began on it), or the scene. Its moves and end follow it, so a drag
// that began in the scene ends in the scene even when an ad appears meanwhile.
#pragma once

#include "host/HostBridge.h"
#include "app/host/desktop/BannerStrip.h"
#include "app/host/desktop/DesktopPlatform.h"
#include "app/host/desktop/InterstitialAd.h"
#include "app/host/desktop/ParentalGate.h"
#include "engine/runtime/Director.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>

class DesktopHostBridge final : public HostBridge, public engine::Overlay {
public:
    explicit DesktopHostBridge(std::unique_ptr<desktop::DesktopPlatform> platform,
                               uint32_t gateSeed = std::random_device{}());

    void showAddBanner() override { banner_.show(); }
    void hideAddBanner() override { banner_.hide(); }
    void requestNewInterstitial() override { interstitial_.request(); }
    void showAdmobInterstitial() override { interstitial_.show(); }
    std::optional<bool> isInterstialClosed() override { return interstitial_.isClosed(); }
    void showExitDialogue() override;
    void openURL(const std::string& url) override;

    bool handleInput(const engine::InputEvent& event, engine::Vec2 designPoint) override;
    void update(float dt) override { interstitial_.update(dt); }
    void draw(engine::Renderer& renderer) override;

    const desktop::BannerStrip& banner() const { return banner_; }
    const desktop::InterstitialAd& interstitial() const { return interstitial_; }

private:
    enum class Owner { Scene, Banner, Interstitial };

    bool routeTouch(const engine::InputEvent& event, engine::Vec2 designPoint);
    bool routeKey(const engine::InputEvent& event);
    Owner ownerOfNewTouch(engine::Vec2 designPoint) const;

    std::unique_ptr<desktop::DesktopPlatform> platform_;
    desktop::ParentalGate gate_;
    desktop::BannerStrip banner_;
    desktop::InterstitialAd interstitial_;
    std::map<int, Owner> touchOwners_;
};
