// The host of the headless runtime and the tests: every call that is made goes to the
// trace as "host METHOD [ARG]" and to an in-memory list; isInterstialClosed answers what
// the replay last set. A method marked missing is skipped silently, as on a phone whose
// host lacks it.
#pragma once

#include "host/HostBridge.h"
#include "host/HostMethod.h"

#include <set>
#include <string>
#include <vector>

class RecordingHostBridge final : public HostBridge {
public:
    struct Call {
        HostMethod method;
        std::string argument;
    };

    void showAddBanner() override { record(HostMethod::ShowAddBanner); }
    void hideAddBanner() override { record(HostMethod::HideAddBanner); }
    void requestNewInterstitial() override { record(HostMethod::RequestNewInterstitial); }
    void showAdmobInterstitial() override { record(HostMethod::ShowAdmobInterstitial); }
    std::optional<bool> isInterstialClosed() override;
    void showExitDialogue() override { record(HostMethod::ShowExitDialogue); }
    void openURL(const std::string& url) override { record(HostMethod::OpenURL, url); }

    void setInterstitialClosed(bool closed) { interstitialClosed_ = closed; }
    void setMissing(HostMethod method) { missing_.insert(method); }

    const std::vector<Call>& calls() const { return calls_; }
    size_t count(HostMethod method) const;
    void clearCalls() { calls_.clear(); }

private:
    bool record(HostMethod method, const std::string& argument = {});

    bool interstitialClosed_ = false;
    std::set<HostMethod> missing_;
    std::vector<Call> calls_;
};
