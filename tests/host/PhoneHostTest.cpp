// The game library as a phone runs it: a plain-Java host activity, loaded by a class loader
// of its own as a phone loads an app, loads libtidyhouse.so, calls its entry point, starts
// the game on the game's own thread and passes touches, the back key and its lifecycle on.
// The game draws off-screen; what it asks of the host arrives in the Java HostCallLog.
#include "tests/host/HostCallLog.h"
#include "tests/host/JavaVmEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using namespace std::chrono_literals;

constexpr const char* kDetailsUrl = "openURL https://play.google.com/store/apps/details?id=org.tidyhouse.game";
constexpr const char* kDeveloperUrl = "openURL https://play.google.com/store/apps/developer?id=Tidy%20House%20Games";
// A screen of another shape than the design space: touches are stretched as the view is.
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr auto kPatience = 60s;
// Long enough for a few frames at 60 a second.
constexpr auto kSeveralFrames = 300ms;

struct DesignPoint {
    float x, y;
};
constexpr DesignPoint kPlay{333.7472f, 258.9193f};
constexpr DesignPoint kRateUs{300, 110};
constexpr DesignPoint kMoreFun{430, 110};

size_t countOf(const Calls& calls, const std::string& call) {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

// How many live Java threads carry `name`, or -1 when Java could not say. A native thread
// that attached itself and ended without detaching stays one of them (and the VM then
// waits for it at exit for ever).
int liveJavaThreadsNamed(JNIEnv* env, const std::string& name) {
    // Every call is checked for an exception, as -Xcheck:jni requires.
    bool failed = false;
    const auto checked = [&](auto result) {
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            failed = true;
        }
        return result;
    };
    jclass threadClass = env->FindClass("java/lang/Thread");
    const jmethodID all = env->GetStaticMethodID(threadClass, "getAllStackTraces", "()Ljava/util/Map;");
    const jmethodID getName = env->GetMethodID(threadClass, "getName", "()Ljava/lang/String;");
    const jmethodID isAlive = env->GetMethodID(threadClass, "isAlive", "()Z");
    jclass mapClass = env->FindClass("java/util/Map");
    const jmethodID keySet = env->GetMethodID(mapClass, "keySet", "()Ljava/util/Set;");
    jclass collectionClass = env->FindClass("java/util/Collection");
    const jmethodID toArray = env->GetMethodID(collectionClass, "toArray", "()[Ljava/lang/Object;");
    jobject traces = checked(env->CallStaticObjectMethod(threadClass, all));
    jobject threads = failed ? nullptr : checked(env->CallObjectMethod(traces, keySet));
    auto array = static_cast<jobjectArray>(failed ? nullptr : checked(env->CallObjectMethod(threads, toArray)));
    int count = 0;
    for (jsize i = 0; !failed && i < env->GetArrayLength(array); ++i) {
        jobject thread = env->GetObjectArrayElement(array, i);
        auto threadName = static_cast<jstring>(checked(env->CallObjectMethod(thread, getName)));
        const bool alive = !failed && checked(env->CallBooleanMethod(thread, isAlive));
        const char* chars = threadName ? env->GetStringUTFChars(threadName, nullptr) : nullptr;
        if (alive && chars && name == chars) ++count;
        if (chars) env->ReleaseStringUTFChars(threadName, chars);
        env->DeleteLocalRef(threadName);
        env->DeleteLocalRef(thread);
    }
    for (jobject local : {static_cast<jobject>(array), threads, traces, static_cast<jobject>(collectionClass),
                          static_cast<jobject>(mapClass), static_cast<jobject>(threadClass)})
        env->DeleteLocalRef(local);
    return failed ? -1 : count;
}

class PhoneHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env_, nullptr) << "the test VM is not running on this thread";
        testing::internal::CaptureStderr();
        capturing_ = true;
        // One loader for the process, as a phone keeps one for the app: the library stays
        // tied to it once loaded.
        if (!loader_) loader_ = appLoader();
        ASSERT_NE(loader_, nullptr);
        activity_ = appClass("org.tidyhouse.app.PhoneActivity");
        const jclass logClass = appClass("org.tidyhouse.app.HostCallLog");
        ASSERT_NE(activity_, nullptr);
        ASSERT_NE(logClass, nullptr);
        log_ = std::make_unique<HostCallLog>(env_, logClass);
        env_->DeleteGlobalRef(logClass);
        log_->reset();

        create();
    }

    void TearDown() override {
        if (activity_) callActivity("onDestroy", "()V");
        log_.reset();
        if (activity_) env_->DeleteGlobalRef(activity_);
        const std::string vmOutput = JavaVmEnvironment::takeVmOutput();
        EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
        const std::string platformLog = finishPlatformLog();
        if (HasFailure()) std::printf("The platform log:\n%s", platformLog.c_str());
    }

    // What the game wrote to the platform log (stderr here) since the set-up.
    std::string finishPlatformLog() {
        if (!capturing_) return platformLog_;
        capturing_ = false;
        platformLog_ = testing::internal::GetCapturedStderr();
        return platformLog_;
    }

    void create() {
        jstring library = env_->NewStringUTF(TIDY_GAME_LIBRARY);
        jstring assets = env_->NewStringUTF(TIDY_ASSET_DIR);
        callActivity("onCreate", "(Ljava/lang/String;Ljava/lang/String;II)V", library, assets, kViewWidth, kViewHeight);
        env_->DeleteLocalRef(library);
        env_->DeleteLocalRef(assets);
    }

    void tap(DesignPoint point) {
        touch(0, point);
        touch(1, point);
    }

    void touch(int action, DesignPoint point) {
        const float x = point.x / 960 * kViewWidth;
        const float y = (640 - point.y) / 640 * kViewHeight;
        callActivity("onTouchEvent", "(IIFF)V", action, 0, x, y);
    }

    void back() { callActivity("onBackPressed", "()V"); }
    void destroy() { callActivity("onDestroy", "()V"); }
    void pause() { callActivity("onPause", "()V"); }
    void resume() { callActivity("onResume", "()V"); }

    // Waits until `done` holds for the calls the host has received; false after kPatience.
    bool waitUntil(const std::function<bool(const Calls&)>& done, const char* what) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done(log_->calls())) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the host never saw " << what;
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    bool waitForCall(const std::string& call) {
        return waitUntil([&](const Calls& calls) { return countOf(calls, call) > 0; }, call.c_str());
    }

    // Waits until no call has come for `quiet`; the calls then.
    Calls waitForQuiet(std::chrono::milliseconds quiet) {
        Calls before = log_->calls();
        for (;;) {
            std::this_thread::sleep_for(quiet);
            Calls now = log_->calls();
            if (now == before) return now;
            before = std::move(now);
        }
    }

    // Waits until the game is at the loading scene, polling the interstitial.
    bool playUntilPolling() {
        if (!waitForCall("showAddBanner")) return false;
        tap(kPlay);
        return waitUntil([](const Calls& calls) { return countOf(calls, "isInterstialClosed") >= 3; },
                         "the interstitial polled");
    }

    JNIEnv* env_ = JavaVmEnvironment::env();
    std::unique_ptr<HostCallLog> log_;

private:
    // Reports and clears an exception; true when there was one.
    bool threw(const std::string& what) {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionDescribe();
        ADD_FAILURE() << what << " threw";
        return true;
    }

    template <typename... Args>
    void callActivity(const char* name, const char* signature, Args... args) {
        const jmethodID method = env_->GetStaticMethodID(activity_, name, signature);
        if (threw(std::string("looking up PhoneActivity.") + name)) return;
        env_->CallStaticVoidMethod(activity_, method, args...);
        threw(std::string("PhoneActivity.") + name);
    }

    // A global reference to the class loader of the phone host's jar.
    jobject appLoader() {
        jclass packageLoader = env_->FindClass("org/tidyhouse/launcher/PackageLoader");
        if (threw("finding PackageLoader")) return nullptr;
        const jmethodID load = env_->GetStaticMethodID(packageLoader, "load", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
        jstring jar = env_->NewStringUTF(TIDY_PHONE_HOST_JAR);
        jobject loader = threw("looking up PackageLoader.load") ? nullptr : env_->CallStaticObjectMethod(packageLoader, load, jar);
        jobject global = threw("PackageLoader.load") || !loader ? nullptr : env_->NewGlobalRef(loader);
        env_->DeleteLocalRef(loader);
        env_->DeleteLocalRef(jar);
        env_->DeleteLocalRef(packageLoader);
        return global;
    }

    // A global reference to a class of the phone host, by its binary name.
    jclass appClass(const char* name) {
        jclass loaderClass = env_->FindClass("java/lang/ClassLoader");
        const jmethodID loadClass = env_->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jstring className = env_->NewStringUTF(name);
        jobject local = env_->CallObjectMethod(loader_, loadClass, className);
        auto global = threw(std::string("loading ") + name) ? nullptr : static_cast<jclass>(env_->NewGlobalRef(local));
        env_->DeleteLocalRef(local);
        env_->DeleteLocalRef(className);
        env_->DeleteLocalRef(loaderClass);
        return global;
    }

    static inline jobject loader_ = nullptr;
    jclass activity_ = nullptr;
    bool capturing_ = false;
    std::string platformLog_;
};

TEST_F(PhoneHost, MainMenuShowsTheBannerOpensTheStorePagesAndAsksForTheExitDialogue) {
    ASSERT_TRUE(waitForCall("showAddBanner"));
    tap(kRateUs);
    ASSERT_TRUE(waitForCall(kDetailsUrl));
    tap(kMoreFun);
    ASSERT_TRUE(waitForCall(kDeveloperUrl));
    back();
    ASSERT_TRUE(waitForCall("showExitDialogue"));
    EXPECT_EQ(log_->calls(), (Calls{"showAddBanner", kDetailsUrl, kDeveloperUrl, "showExitDialogue"}));

    const std::string platformLog = finishPlatformLog();
    EXPECT_NE(platformLog.find("D/main: tidyhouseNativeInit\n"), std::string::npos) << platformLog;
    EXPECT_NE(platformLog.find("I/tidyhouse: You pressed back button\n"), std::string::npos) << platformLog;
}

TEST_F(PhoneHost, PlayPollsTheInterstitialUntilJavaAnswersClosedThenTheSelectionShows) {
    // The interstitial request throws: the game logs it and goes on to poll.
    log_->setFailingMethod("requestNewInterstitial");
    ASSERT_TRUE(playUntilPolling());
    const Calls polling = log_->calls();
    ASSERT_GE(polling.size(), 4u);
    EXPECT_EQ(polling[0], "showAddBanner");
    EXPECT_EQ(polling[1], "requestNewInterstitial");
    for (size_t i = 2; i + 1 < polling.size(); i += 2) {
        EXPECT_EQ(polling[i], "showAdmobInterstitial") << i;
        EXPECT_EQ(polling[i + 1], "isInterstialClosed") << i;
    }

    log_->setInterstitialClosed(true);
    const size_t closedFrom = log_->calls().size();
    // The loading scene stops polling; the selection asks for the interstitial once more.
    const Calls settled = waitForQuiet(500ms);
    ASSERT_GT(settled.size(), closedFrom);
    EXPECT_LE(countOf(Calls(settled.begin() + static_cast<long>(closedFrom), settled.end()), "isInterstialClosed"), 1u);
    EXPECT_EQ(settled.back(), "showAdmobInterstitial");

    // The back key reaches the selection once its fade is over.
    ASSERT_TRUE(waitUntil(
        [this](const Calls& calls) {
            if (countOf(calls, "showExitDialogue") > 0) return true;
            back();
            std::this_thread::sleep_for(100ms);
            return false;
        },
        "showExitDialogue"));
    const Calls last = log_->calls();
    EXPECT_EQ(countOf(Calls(last.begin() + static_cast<long>(settled.size()), last.end()), "isInterstialClosed"), 0u);

    const std::string platformLog = finishPlatformLog();
    EXPECT_NE(platformLog.find("E/tidyhouse: host requestNewInterstitial: java.lang.IllegalStateException: "
                               "requestNewInterstitial failed on purpose\n"),
              std::string::npos)
        << platformLog;
}

TEST_F(PhoneHost, PauseStopsTheFramesAndResumeContinuesThem) {
    ASSERT_TRUE(playUntilPolling());
    pause();
    const size_t atPause = log_->calls().size();
    std::this_thread::sleep_for(kSeveralFrames);
    EXPECT_EQ(log_->calls().size(), atPause) << "the loading scene polled while paused";

    resume();
    ASSERT_TRUE(waitUntil(
        [atPause](const Calls& calls) {
            return countOf(Calls(calls.begin() + static_cast<long>(atPause), calls.end()), "isInterstialClosed") >= 2;
        },
        "the polling go on after resume"));
}

TEST_F(PhoneHost, AnActivityMadeAgainWhileTheGameRunsLeavesTheRunningGameAlone) {
    ASSERT_TRUE(waitForCall("showAddBanner"));
    create();
    back();
    ASSERT_TRUE(waitForCall("showExitDialogue"));
    EXPECT_EQ(log_->calls(), (Calls{"showAddBanner", "showExitDialogue"}));

    const std::string platformLog = finishPlatformLog();
    EXPECT_NE(platformLog.find("E/tidyhouse: init: the game is running; stop it first\n"), std::string::npos)
        << platformLog;
    EXPECT_NE(platformLog.find("E/tidyhouse: start: the game is running already\n"), std::string::npos) << platformLog;
}

// The game thread is attached while it runs and detached when it ends, or the VM would
// wait for it at exit.
TEST_F(PhoneHost, TheGameThreadDetachesFromTheVmWhenItEnds) {
    ASSERT_TRUE(waitForCall("showAddBanner"));
    EXPECT_EQ(liveJavaThreadsNamed(env_, "tidyhouse game"), 1) << "the game thread runs attached";
    destroy();
    EXPECT_EQ(liveJavaThreadsNamed(env_, "tidyhouse game"), 0) << "the game thread ended without detaching";
}

}  // namespace
