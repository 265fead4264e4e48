// The host bridge of the phone build: each call goes to a static method of the Java host
// activity (openURL to the activity's base class), named with its JNI signature in kHostMethods.
// keepSettings, the phone's store of the player's settings, is the activity's too; it is no
// host method the scenes call, so it stays out of that table and the trace.
//
// The classes are found and the methods looked up once, when the bridge is made, on the
// host's own thread: on a phone a thread the game attached itself only sees the system
// class loader, which does not know the app's classes. The bridge keeps global references
// to the classes, so later calls may come from any attached thread.
//
// A call from a thread the VM does not know, or to a class or method the host lacks, is
// skipped silently. An exception thrown by the Java side is logged and cleared; no call
// leaves an exception pending or a local reference behind.
#pragma once

#include "host/BuildSettings.h"
#include "host/HostBridge.h"
#include "host/HostMethod.h"

#include <jni.h>

#include <array>
#include <string>
#include <string_view>

class JniHostBridge final : public HostBridge {
public:
    // `env` is the calling thread's; null makes a bridge that skips every call.
    explicit JniHostBridge(JNIEnv* env, const std::string& activityClass = buildSettings::hostActivityClass,
                           const std::string& baseClass = buildSettings::hostBaseClass);
    ~JniHostBridge() override;
    JniHostBridge(const JniHostBridge&) = delete;
    JniHostBridge& operator=(const JniHostBridge&) = delete;

    void showAddBanner() override { callVoid(HostMethod::ShowAddBanner); }
    void hideAddBanner() override { callVoid(HostMethod::HideAddBanner); }
    void requestNewInterstitial() override { callVoid(HostMethod::RequestNewInterstitial); }
    void showAdmobInterstitial() override { callVoid(HostMethod::ShowAdmobInterstitial); }
    std::optional<bool> isInterstialClosed() override;
    void showExitDialogue() override { callVoid(HostMethod::ShowExitDialogue); }
    void openURL(const std::string& url) override;
    // Hands the settings text to the activity's keepSettings; why it could not, or empty
    // (a host without the method keeps nothing, silently).
    std::string keepSettings(const std::string& text);

private:
    // A host method as found at construction; a null id when the host lacks it.
    struct ResolvedMethod {
        jclass owner = nullptr;
        jmethodID id = nullptr;
    };

    // A global reference to the class, null (and the lookup failure cleared) when it is missing.
    static jclass findClass(JNIEnv* env, const std::string& classPath);
    void resolveMethods(JNIEnv* env);
    // Runs `invoke(env, class, method)` for the host method; false when the call was skipped
    // or the Java side threw.
    template <typename Invoke>
    bool callStatic(const ResolvedMethod& method, std::string_view name, Invoke&& invoke);
    template <typename Invoke>
    bool callStatic(HostMethod method, Invoke&& invoke) {
        return callStatic(methods_[static_cast<size_t>(method)], hostMethodInfo(method).name, invoke);
    }
    void callVoid(HostMethod method);
    // Calls a (Ljava/lang/String;)V method with `text`; false when it was skipped or threw.
    bool callWithText(const ResolvedMethod& method, std::string_view name, const std::string& text);
    // The calling thread's JNIEnv with no exception pending; null when the thread is not attached.
    JNIEnv* readyEnv() const;

    JavaVM* vm_ = nullptr;
    jclass activityClass_ = nullptr;
    jclass baseClass_ = nullptr;
    std::array<ResolvedMethod, kHostMethods.size()> methods_{};
    ResolvedMethod keepSettings_;
};
