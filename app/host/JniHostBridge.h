// The host bridge of the phone build: each call goes to a static method of the Java host
// activity (openURL to the activity's base class), looked up by class path, name and JNI
// signature from kHostMethods at the time of the call.
//
// Calls come from the game's main thread, which the platform side has attached to the VM.
// A call from a thread the VM does not know, or to a class or method the host lacks, is
// skipped silently. An exception thrown by the Java side is logged and cleared; no call
// leaves an exception pending.
#pragma once

#include "host/BuildSettings.h"
#include "host/HostBridge.h"
#include "host/HostMethod.h"

#include <jni.h>

#include <string>

class JniHostBridge final : public HostBridge {
public:
    explicit JniHostBridge(JavaVM* vm, std::string activityClass = buildSettings::hostActivityClass,
                           std::string baseClass = buildSettings::hostBaseClass);

    void showAddBanner() override { callVoid(HostMethod::ShowAddBanner); }
    void hideAddBanner() override { callVoid(HostMethod::HideAddBanner); }
    void requestNewInterstitial() override { callVoid(HostMethod::RequestNewInterstitial); }
    void showAdmobInterstitial() override { callVoid(HostMethod::ShowAdmobInterstitial); }
    std::optional<bool> isInterstialClosed() override;
    void showExitDialogue() override { callVoid(HostMethod::ShowExitDialogue); }
    void openURL(const std::string& url) override;

private:
    // Runs `invoke(env, class, method)` for the host method; false when the call was skipped
    // or the Java side threw.
    template <typename Invoke>
    bool callStatic(HostMethod method, Invoke&& invoke);
    void callVoid(HostMethod method, const jvalue* arguments = nullptr);
    // The calling thread's JNIEnv with no exception pending; null when the thread is not attached.
    JNIEnv* readyEnv() const;
    const std::string& classPathOf(HostMethod method) const;

    JavaVM* vm_;
    std::string activityClass_;
    std::string baseClass_;
};
