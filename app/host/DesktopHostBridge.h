// The host of the window build, drawn over the game as the director's overlay.
//
// Ads: a family build shows none (AdMode::None): the banner stays hidden and a requested
// interstitial counts as closed at once. AdMode::Placeholder shows what a phone would:
// - showAddBanner / hideAddBanner: a placeholder banner strip along the bottom of the
//   screen; touches that begin on it stay there.
// - requestNewInterstitial / showAdmobInterstitial / isInterstialClosed: a placeholder
//   full-screen ad that loads for a second, is shown on request once loaded and takes
//   every touch while shown, until its close button is used (see InterstitialAd).
//   isInterstialClosed answers true from the close until the next request.
//
// Dialogues, drawn by the game over everything else (see Dialogue):
// - showExitDialogue: "Leave Tidy House?"; Yes ends the game.
// - openURL: web links only, and only past the parental gate; then the system opens it.
// - the parents' button of the main menu (see ParentsButton): past the parental gate, the
//   parents' settings (see SettingsCard).
//
// A touch belongs to whoever took its beginning: the open dialogue, the interstitial
// (while shown), the banner (when it began on it), or the scene. Its moves and end follow
// it, so a drag that began in the scene ends in the scene even when an ad appears
// meanwhile, and a tap begun on a dialogue never reaches the scene after it closes. Keys
// work alike: a key pressed while a dialogue or the interstitial is up has its release
// kept from the scene too.
#pragma once

#include "app/host/desktop/BannerStrip.h"
#include "app/host/desktop/DesktopPlatform.h"
#include "app/host/desktop/Dialogue.h"
#include "app/host/desktop/InterstitialAd.h"
#include "app/host/desktop/ParentalGate.h"
#include "app/host/desktop/ParentsButton.h"
#include "engine/runtime/Director.h"
#include "host/HostBridge.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

enum class AdMode { None, Placeholder };

class DesktopHostBridge final : public HostBridge, public engine::Overlay {
public:
    explicit DesktopHostBridge(std::unique_ptr<desktop::DesktopPlatform> platform, AdMode ads = AdMode::None,
                               uint32_t gateSeed = std::random_device{}());

    void showAddBanner() override;
    void hideAddBanner() override { banner_.hide(); }
    void requestNewInterstitial() override;
    void showAdmobInterstitial() override { interstitial_.show(); }
    std::optional<bool> isInterstialClosed() override;
    void showExitDialogue() override;
    void openURL(const std::string& url) override;
    // The parental gate, then the parents' settings.
    void openParentsSettings();

    bool handleInput(const engine::InputEvent& event, engine::Vec2 designPoint) override;
    void update(float dt) override { interstitial_.update(dt); }
    void draw(engine::Renderer& renderer) override;

    const desktop::BannerStrip& banner() const { return banner_; }
    const desktop::InterstitialAd& interstitial() const { return interstitial_; }
    // The open dialogue, if any.
    const desktop::Dialogue* dialogue() const { return dialogue_.get(); }
    // Drawn above the scenes (OverlayOrder::Controls), below this host.
    desktop::ParentsButton& parentsButton() { return parentsButton_; }

private:
    enum class Owner { Scene, Banner, Interstitial, Dialogue };

    void open(std::unique_ptr<desktop::Dialogue> dialogue, std::function<void()> onConfirmed);
    void closeFinishedDialogue();
    bool routeTouch(const engine::InputEvent& event, engine::Vec2 designPoint);
    bool routeKey(const engine::InputEvent& event);
    Owner ownerOfNewTouch(engine::Vec2 designPoint) const;
    bool takesKeys() const { return dialogue_ || interstitial_.isShown(); }

    std::unique_ptr<desktop::DesktopPlatform> platform_;
    AdMode ads_;
    bool interstitialRequested_ = false;  // without ads: a request counts as closed
    desktop::ParentalGate gate_;
    desktop::BannerStrip banner_;
    desktop::InterstitialAd interstitial_;
    desktop::ParentsButton parentsButton_{[this] { openParentsSettings(); }};
    std::unique_ptr<desktop::Dialogue> dialogue_;
    std::function<void()> onConfirmed_;
    std::map<int, Owner> touchOwners_;
    std::set<engine::KeyCode> keysPressedForHost_;
};
