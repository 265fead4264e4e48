// The host activity: the platform side of the app that shows advertisements and the
// exit dialogue and opens store pages. The scenes reach it only through this interface.
//
// A host that lacks a method skips the call silently; isInterstialClosed() then
// answers nothing (std::nullopt) and the caller keeps its previous belief.
#pragma once

#include <memory>
#include <optional>
#include <string>

class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual void showAddBanner() = 0;
    virtual void hideAddBanner() = 0;
    virtual void requestNewInterstitial() = 0;
    virtual void showAdmobInterstitial() = 0;
    virtual std::optional<bool> isInterstialClosed() = 0;
    virtual void showExitDialogue() = 0;
    virtual void openURL(const std::string& url) = 0;
};

// The bridge the scenes call. Until one is installed, a recording bridge that traces
// the calls stands in, so scenes never meet a missing host.
HostBridge& hostBridge();
void setHostBridge(std::unique_ptr<HostBridge> bridge);
