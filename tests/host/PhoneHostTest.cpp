// The game library as a phone runs it: a plain-Java host activity, loaded by a class loader
// of its own as a phone loads an app, loads libtidyhouse.so, calls its entry point, starts
// the game on the game's own thread, hands it a surface (a pixel buffer) and passes touches,
// the back key, its lifecycle and the stored settings on. What the game asks of the host
// (the settings it keeps too) arrives in the Java HostCallLog; what it draws, in the
// surface's copies of its frames.
#include "tests/host/HostCallLog.h"
#include "tests/host/JavaVmEnvironment.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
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
constexpr DesignPoint kNextPage{867, 277};
constexpr DesignPoint kMiddleThumbnail{480, 263};

size_t countOf(const Calls& calls, const std::string& call) {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

using Pixels = std::vector<uint8_t>;  // R, G, B, A bytes a pixel, rows top down

// The share of pixels whose colour is off by more than `tolerance` in a channel from every
// pixel around its place in the other picture (an edge a pixel aside still matches), as
// the browser's comparison with the headless screenshots counts them.
double differingShare(const Pixels& one, const Pixels& two, int width, int height, int tolerance) {
    if (one.size() != two.size() || one.size() != size_t(width) * height * 4) return 1;
    auto delta = [&](size_t i, size_t j) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(one[i + c]) - int(two[j + c])));
        return most;
    };
    size_t differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = 4 * (size_t(y) * width + x);
            int nearest = 256;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < width && y + dy < height)
                        nearest = std::min(nearest, delta(i, 4 * (size_t(y + dy) * width + x + dx)));
            if (nearest > tolerance) ++differing;
        }
    }
    return double(differing) / (double(width) * height);
}

// The headless binary's screenshot after a replay, as RGBA pixels; empty on failure.
Pixels headlessScreenshot(const std::string& name, const std::string& replay, const std::string& options = "") {
    const std::string replayPath = std::string(TIDY_TEST_TMPDIR) + name + ".replay";
    const std::string shot = std::string(TIDY_TEST_TMPDIR) + name + ".png";
    std::ofstream(replayPath) << replay << "screenshot " << shot << "\n";
    const std::string command = std::string("SDL_VIDEODRIVER=dummy '") + TIDYHOUSE_BINARY + "' --headless --assets '" +
                                TIDY_ASSET_DIR + "' --replay '" + replayPath + "' " + options;
    if (std::system(command.c_str()) != 0) return {};
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    Pixels pixels(size_t(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4,
                    pixels.begin() + static_cast<long>(size_t(y) * rgba->w * 4));
    SDL_FreeSurface(rgba);
    return pixels;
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
        jstring settings = storedSettings_ ? env_->NewStringUTF(storedSettings_) : nullptr;
        callActivity("onCreate", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)V", library, assets,
                     viewWidth_, viewHeight_, settings);
        env_->DeleteLocalRef(library);
        env_->DeleteLocalRef(assets);
        if (settings) env_->DeleteLocalRef(settings);
    }

    // The activity's surface now (a global reference the caller deletes), or null.
    jobject surface() { return global(callActivity<jobject>("surface", "()Lorg/tidyhouse/app/BufferSurface;")); }
    // A new surface of another size; touches are in its pixels from now on.
    jobject surfaceCreated(int width, int height) {
        viewWidth_ = width;
        viewHeight_ = height;
        return global(
            callActivity<jobject>("onSurfaceCreated", "(II)Lorg/tidyhouse/app/BufferSurface;", width, height));
    }
    void surfaceDestroyed() { callActivity("onSurfaceDestroyed", "()V"); }

    int postedFrames(jobject surface) {
        const jint count = env_->CallIntMethod(surface, method(surface, "postedFrames", "()I"));
        return threw("BufferSurface.postedFrames") ? -1 : count;
    }
    // The surface's first or latest frame ("firstFrame", "latestFrame").
    Pixels frame(jobject surface, const char* which) {
        auto bytes = static_cast<jbyteArray>(env_->CallObjectMethod(surface, method(surface, which, "()[B")));
        if (threw(which) || !bytes) return {};
        Pixels pixels(static_cast<size_t>(env_->GetArrayLength(bytes)));
        env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(pixels.size()), reinterpret_cast<jbyte*>(pixels.data()));
        env_->DeleteLocalRef(bytes);
        return pixels;
    }
    // Waits until the surface has posted `count` frames in all.
    bool waitForFrames(jobject surface, int count) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (postedFrames(surface) < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the surface never got " << count << " frames";
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    void settingsChanged(const char* text) { callWithName("onSettingsChanged", text); }
    void pauseWhenCalled(const char* method) { callWithName("pauseWhenCalled", method); }
    void stopWhenCalled(const char* method) { callWithName("stopWhenCalled", method); }

    void tap(DesignPoint point) {
        touch(0, point);
        touch(1, point);
    }

    void touch(int action, DesignPoint point) {
        const float x = point.x / 960 * static_cast<float>(viewWidth_);
        const float y = (640 - point.y) / 640 * static_cast<float>(viewHeight_);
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
    // What the host has stored for the game when it is made (null: nothing yet).
    const char* storedSettings_ = nullptr;
    int viewWidth_ = kViewWidth;
    int viewHeight_ = kViewHeight;

    // Reports and clears an exception; true when there was one.
    bool threw(const std::string& what) {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionDescribe();
        ADD_FAILURE() << what << " threw";
        return true;
    }

private:
    jobject global(jobject local) {
        jobject made = local ? env_->NewGlobalRef(local) : nullptr;
        if (local) env_->DeleteLocalRef(local);
        return made;
    }

    jmethodID method(jobject object, const char* name, const char* signature) {
        jclass type = env_->GetObjectClass(object);
        const jmethodID id = env_->GetMethodID(type, name, signature);
        env_->DeleteLocalRef(type);
        return id;
    }

    void callWithName(const char* activityMethod, const char* name) {
        jstring text = env_->NewStringUTF(name);
        callActivity(activityMethod, "(Ljava/lang/String;)V", text);
        env_->DeleteLocalRef(text);
    }

    template <typename Result = void, typename... Args>
    Result callActivity(const char* name, const char* signature, Args... args) {
        const jmethodID method = env_->GetStaticMethodID(activity_, name, signature);
        if (threw(std::string("looking up PhoneActivity.") + name)) return Result();
        if constexpr (std::is_same_v<Result, void>) {
            env_->CallStaticVoidMethod(activity_, method, args...);
            threw(std::string("PhoneActivity.") + name);
        } else {
            Result result = env_->CallStaticObjectMethod(activity_, method, args...);
            return threw(std::string("PhoneActivity.") + name) ? nullptr : result;
        }
    }

    // A global reference to the class loader of the phone host's jar.
    jobject appLoader() {
        jclass packageLoader = env_->FindClass("org/tidyhouse/launcher/PackageLoader");
        if (threw("finding PackageLoader")) return nullptr;
        const jmethodID load =
            env_->GetStaticMethodID(packageLoader, "load", "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
        jstring jar = env_->NewStringUTF(TIDY_PHONE_HOST_JAR);
        jobject loader =
            threw("looking up PackageLoader.load") ? nullptr : env_->CallStaticObjectMethod(packageLoader, load, jar);
        jobject global = threw("PackageLoader.load") || !loader ? nullptr : env_->NewGlobalRef(loader);
        env_->DeleteLocalRef(loader);
        env_->DeleteLocalRef(jar);
        env_->DeleteLocalRef(packageLoader);
        return global;
    }

    // A global reference to a class of the phone host, by its binary name.
    jclass appClass(const char* name) {
        jclass loaderClass = env_->FindClass("java/lang/ClassLoader");
        const jmethodID loadClass =
            env_->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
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

TEST_F(PhoneHost, MainMenuShowsTheBannerAndAsksForTheExitDialogue) {
    ASSERT_TRUE(waitForCall("showAddBanner"));
    back();
    ASSERT_TRUE(waitForCall("showExitDialogue"));
    EXPECT_EQ(log_->calls(), (Calls{"showAddBanner", "showExitDialogue"}));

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

TEST_F(PhoneHost, AStoreButtonOpensTheGameDrawnGateNotTheLink) {
    jobject shown = surface();
    ASSERT_TRUE(waitForCall("showAddBanner"));
    ASSERT_TRUE(waitForFrames(shown, 2));
    const Pixels menu = frame(shown, "latestFrame");
    for (DesignPoint store : {kRateUs, kMoreFun}) {
        tap(store);
        const int tappedAt = postedFrames(shown);
        ASSERT_TRUE(waitForFrames(shown, tappedAt + 10));
        EXPECT_GT(differingShare(menu, frame(shown, "latestFrame"), kViewWidth, kViewHeight, 48), 0.2)
            << "no gate over the menu";
    }
    const Calls calls = waitForQuiet(300ms);
    EXPECT_EQ(countOf(calls, kDetailsUrl) + countOf(calls, kDeveloperUrl), 0u);
    env_->DeleteGlobalRef(shown);
}

TEST_F(PhoneHost, ATapOnPlayChangesWhatTheNextFramesShow) {
    jobject shown = surface();
    ASSERT_TRUE(waitForCall("showAddBanner"));
    ASSERT_TRUE(waitForFrames(shown, 2));
    const Pixels menu = frame(shown, "latestFrame");
    tap(kPlay);
    ASSERT_TRUE(waitForCall("requestNewInterstitial"));
    ASSERT_TRUE(waitForFrames(shown, postedFrames(shown) + 5));
    EXPECT_GT(differingShare(menu, frame(shown, "latestFrame"), kViewWidth, kViewHeight, 48), 0.2);
    env_->DeleteGlobalRef(shown);
}

TEST_F(PhoneHost, ASurfaceTakenAwayAndGivenBackAtAnotherSizeKeepsTheGameGoing) {
    jobject first = surface();
    ASSERT_TRUE(waitForCall("showAddBanner"));
    ASSERT_TRUE(waitForFrames(first, 2));
    surfaceDestroyed();
    const int atLoss = postedFrames(first);
    std::this_thread::sleep_for(kSeveralFrames);
    EXPECT_EQ(postedFrames(first), atLoss) << "a frame went to a surface that was taken away";

    for (auto [width, height] : {std::pair{960, 640}, std::pair{640, 960}}) {
        jobject again = surfaceCreated(width, height);
        ASSERT_TRUE(waitForFrames(again, 3));
        const Pixels shown = frame(again, "latestFrame");
        ASSERT_EQ(shown.size(), size_t(width) * height * 4);
        EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](uint8_t byte) { return byte > 40; }), width * height)
            << "nothing drawn on the " << width << " x " << height << " surface";
        env_->DeleteGlobalRef(again);
    }
    // Touches land in the new surface's pixels.
    tap(kPlay);
    ASSERT_TRUE(waitForCall("requestNewInterstitial"));
    env_->DeleteGlobalRef(first);
}

TEST_F(PhoneHost, PauseAndStopCalledFromInsideAHostMethodReturn) {
    ASSERT_TRUE(waitForCall("showAddBanner"));
    pauseWhenCalled("showExitDialogue");
    back();
    ASSERT_TRUE(waitForCall("showExitDialogue"));
    jobject shown = surface();
    const int atPause = postedFrames(shown);
    std::this_thread::sleep_for(kSeveralFrames);
    EXPECT_LE(postedFrames(shown), atPause + 1) << "frames went on after the pause";

    // Every later call is answered: the game resumes and hears the back key again.
    resume();
    ASSERT_TRUE(waitForFrames(shown, atPause + 5));
    stopWhenCalled("showExitDialogue");
    back();
    ASSERT_TRUE(waitUntil([](const Calls& calls) { return countOf(calls, "showExitDialogue") == 2; }, "a second back"));
    std::this_thread::sleep_for(kSeveralFrames);
    const int atStop = postedFrames(shown);
    std::this_thread::sleep_for(kSeveralFrames);
    EXPECT_EQ(postedFrames(shown), atStop) << "frames went on after the stop";
    env_->DeleteGlobalRef(shown);

    // The stopped game makes way for a new one.
    log_->reset();
    create();
    ASSERT_TRUE(waitForCall("showAddBanner"));
}

// The first frame on a surface of the design's own size is the headless binary's first.
class PhoneHostAtDesignSize : public PhoneHost {
protected:
    PhoneHostAtDesignSize() {
        viewWidth_ = 960;
        viewHeight_ = 640;
    }
};

TEST_F(PhoneHostAtDesignSize, TheMainMenusFirstFrameIsTheHeadlessScreenshot) {
    jobject shown = surface();
    ASSERT_TRUE(waitForFrames(shown, 1));
    const Pixels phone = frame(shown, "firstFrame");
    env_->DeleteGlobalRef(shown);
    const Pixels headless = headlessScreenshot("phone-first-frame", "frames 1\n");
    ASSERT_FALSE(headless.empty()) << "the headless binary made no screenshot";
    EXPECT_LE(differingShare(phone, headless, 960, 640, 48), 0.002);
}

// The host's stored settings, handed over before the start: the keyboard pointer they
// choose is in the very first frame, as the headless binary draws it with --input keys.
class PhoneHostWithAKeyboardPointer : public PhoneHostAtDesignSize {
protected:
    PhoneHostWithAKeyboardPointer() { storedSettings_ = "input = keys\n"; }
};

TEST_F(PhoneHostWithAKeyboardPointer, TheFirstFrameShowsThePointerTheStoredSettingsChose) {
    jobject shown = surface();
    ASSERT_TRUE(waitForFrames(shown, 1));
    const Pixels phone = frame(shown, "firstFrame");
    env_->DeleteGlobalRef(shown);
    const Pixels withPointer = headlessScreenshot("phone-keys-first-frame", "frames 1\n", "--input keys");
    const Pixels plain = headlessScreenshot("phone-first-frame", "frames 1\n");
    ASSERT_FALSE(withPointer.empty() || plain.empty()) << "the headless binary made no screenshot";
    // The pointer covers few pixels: the phone's frame must miss far fewer than those.
    const double pointer = differingShare(withPointer, plain, 960, 640, 48);
    ASSERT_GT(pointer, 0) << "the headless binary drew no pointer";
    EXPECT_LT(differingShare(phone, withPointer, 960, 640, 48), pointer / 10);
}

// Settings the host hands over while the game runs replace the game's; a room finished
// then comes back, with them, through the host's keepSettings.
TEST_F(PhoneHost, SettingsHandedOverWhileRunningApplyAndAFinishedRoomComesBackToTheHost) {
    ASSERT_TRUE(playUntilPolling());
    settingsChanged("music = off\nfinished = Garden\n");
    log_->setInterstitialClosed(true);
    std::this_thread::sleep_for(2000ms);  // the fade to the selection (1.0 s), with room for slow frames
    for (int page = 2; page <= 5; ++page) {
        tap(kNextPage);
        std::this_thread::sleep_for(1300ms);
    }
    tap(kMiddleThumbnail);
    std::this_thread::sleep_for(1600ms);  // the squash and the wipe into the laundry (1.1 s)
    // The hose to the machine, the bottle to it, the start button: the room's end.
    const auto stroke = [this](DesignPoint from, DesignPoint to) {
        for (auto [action, point] : {std::pair{0, from}, std::pair{2, to}, std::pair{1, to}}) {
            touch(action, point);
            std::this_thread::sleep_for(50ms);
        }
    };
    stroke({200, 300}, {200, 300});
    std::this_thread::sleep_for(7000ms);  // 6.1 s: the water runs, the hose leaves
    stroke({391.78f, 250.62f}, {420, 330});
    std::this_thread::sleep_for(9000ms);  // 8.1 s: the pour and the foam
    tap({750, 442});

    const auto kept = [](const Calls& calls) {
        return std::find_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("keepSettings ", 0) == 0; });
    };
    ASSERT_TRUE(waitUntil([&](const Calls& calls) { return kept(calls) != calls.end(); }, "keepSettings"));
    const Calls calls = log_->calls();
    EXPECT_EQ(*kept(calls), "keepSettings # Tidy House settings\nmusic = off\nsounds = on\ninput = direct\n"
                            "finished = Garden, laundaryScene\n");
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
