// The game as a shared library that a Java host activity loads: JNI_OnLoad keeps the VM,
// routes the engine log to the platform log and registers the native methods of the
// host's native class (build setting "nativeClass"):
//
//   static native void init();                                  the native entry point
//   static native void settings(String text);       the stored settings, or null
//   static native void start(String assetRoot, int width, int height);
//   static native void touch(int action, int pointerId, float x, float y);
//   static native void backKey();
//   static native void pause();
//   static native void resume();
//   static native void stop();
//   static native void setSurface(Object surface);   an android.view.Surface, or null
//
// init runs on the host's thread, which is where the host's classes are found. The game
// then runs on its own thread (GameThread) from start until stop. The settings text handed
// over before start is the one the game starts with; one handed over while it runs applies
// before its next frame. Every other call may
// come from any thread, the game's own included (from inside a host method): no lock of
// the library is held while a call waits for the game's thread.
//
// On Android the surface becomes an ANativeWindow; a Java host elsewhere (a desktop VM,
// the tests) hands over an object with a direct pixel buffer (JavaBufferSurface).
#include "app/NativeEntry.h"
#include "app/PlatformLog.h"
#include "app/host/JniHostBridge.h"
#include "app/host/PhoneHostBridge.h"
#include "app/jni/GameThread.h"
#if defined(__ANDROID__)
#include "app/jni/NativeWindowSurface.h"
#else
#include "app/jni/JavaBufferSurface.h"
#endif
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "host/BuildSettings.h"

#include <jni.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

using namespace engine;

namespace {

JavaVM* theVm = nullptr;
// Guards the two pointers only; nobody waits for the game while holding it.
std::mutex gameMutex;
std::shared_ptr<GameThread> game;
// A game stopped from its own thread, which cannot wait for itself: the next start (or the
// process's end) waits for it.
std::shared_ptr<GameThread> stoppedGame;
// The settings the next start begins with: the host's last hand-over, or what the game last
// kept since (nothing: none stored yet). Guarded by gameMutex.
std::optional<std::string> settingsText;

std::shared_ptr<GameThread> runningGame() {
    const std::lock_guard lock(gameMutex);
    return game;
}

std::unique_ptr<HostBridge> phoneHost(void* nativeEnvironment) {
    return std::make_unique<PhoneHostBridge>(std::make_unique<JniHostBridge>(static_cast<JNIEnv*>(nativeEnvironment)));
}

void logToPlatform(LogKind kind, std::string_view text) {
    const LogPriority priority = kind == LogKind::Error     ? LogPriority::Error
                                 : kind == LogKind::Warning ? LogPriority::Warning
                                                            : LogPriority::Info;
    platformLog(priority, "tidyhouse", std::string(text).c_str());
}

// The touch of an Android MotionEvent action (getActionMasked()); nothing for the others.
std::optional<InputEvent::Type> touchType(jint action) {
    switch (action) {
        case 0:  // ACTION_DOWN
        case 5:  // ACTION_POINTER_DOWN
            return InputEvent::Type::TouchBegan;
        case 1:  // ACTION_UP
        case 6:  // ACTION_POINTER_UP
            return InputEvent::Type::TouchEnded;
        case 2: return InputEvent::Type::TouchMoved;      // ACTION_MOVE
        case 3: return InputEvent::Type::TouchCancelled;  // ACTION_CANCEL
        default: return std::nullopt;
    }
}

std::string utf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// Called on the game's thread for every change of the player's settings.
std::string keepSettings(const std::string& text) {
    {
        const std::lock_guard lock(gameMutex);
        settingsText = text;
    }
    auto* phone = dynamic_cast<PhoneHostBridge*>(&hostBridge());
    return phone ? phone->keepSettings(text) : std::string();
}

// Waits for a game that was stopped from its own thread to end.
void finishStoppedGame() {
    std::shared_ptr<GameThread> previous;
    {
        const std::lock_guard lock(gameMutex);
        previous = std::move(stoppedGame);
    }
}

void JNICALL nativeInit(JNIEnv* env, jclass) {
    finishStoppedGame();
    const std::lock_guard lock(gameMutex);
    // The game thread calls the host bridge, which the entry point replaces.
    if (game) {
        logError("init: the game is running; stop it first");
        return;
    }
    tidyhouseNativeInit(env);
}

void JNICALL nativeStart(JNIEnv* env, jclass, jstring assetRoot, jint width, jint height) {
    finishStoppedGame();
    const std::lock_guard lock(gameMutex);
    if (game) {
        logError("start: the game is running already");
        return;
    }
    if (!Application::getInstance()) {
        logError("start: init was not called");
        return;
    }
    if (width <= 0 || height <= 0) {
        logError("start: the view must be wider and taller than 0 pixels, not %d x %d", width, height);
        return;
    }
    const std::string root = utf8(env, assetRoot);
    game = std::make_shared<GameThread>(theVm, root, Size{static_cast<float>(width), static_cast<float>(height)},
                                        settingsText, keepSettings);
}

void JNICALL nativeSettings(JNIEnv* env, jclass, jstring text) {
    std::optional<std::string> handed;
    if (text) handed = utf8(env, text);
    std::shared_ptr<GameThread> running;
    {
        const std::lock_guard lock(gameMutex);
        settingsText = handed;
        running = game;
    }
    if (running) running->settings(std::move(handed));
}

void JNICALL nativeTouch(JNIEnv*, jclass, jint action, jint pointerId, jfloat x, jfloat y) {
    const std::optional<InputEvent::Type> type = touchType(action);
    if (const auto running = runningGame(); type && running) running->touch(*type, pointerId, {x, y});
}

void JNICALL nativeBackKey(JNIEnv*, jclass) {
    if (const auto running = runningGame()) running->backKey();
}

void JNICALL nativePause(JNIEnv*, jclass) {
    if (const auto running = runningGame()) running->pause();
}

void JNICALL nativeResume(JNIEnv*, jclass) {
    if (const auto running = runningGame()) running->resume();
}

void JNICALL nativeStop(JNIEnv*, jclass) {
    std::shared_ptr<GameThread> stopping;
    {
        const std::lock_guard lock(gameMutex);
        stopping = std::move(game);
        if (stopping && stopping->isGameThread()) stoppedGame = stopping;
    }
    if (stopping) stopping->stop();
}

std::unique_ptr<PixelSurface> surfaceFrom(JNIEnv* env, jobject surface) {
    if (!surface) return nullptr;
#if defined(__ANDROID__)
    ANativeWindow* window = ANativeWindow_fromSurface(env, surface);
    if (!window) {
        logError("setSurface: the surface has no native window");
        return nullptr;
    }
    return std::make_unique<NativeWindowSurface>(window);
#else
    return JavaBufferSurface::from(env, surface);
#endif
}

void JNICALL nativeSetSurface(JNIEnv* env, jclass, jobject surface) {
    std::unique_ptr<PixelSurface> pixels = surfaceFrom(env, surface);
    if (const auto running = runningGame()) running->setSurface(std::move(pixels));
}

const std::array<JNINativeMethod, 9> kNativeMethods = {{
    {const_cast<char*>("init"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeInit)},
    {const_cast<char*>("settings"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&nativeSettings)},
    {const_cast<char*>("start"), const_cast<char*>("(Ljava/lang/String;II)V"), reinterpret_cast<void*>(&nativeStart)},
    {const_cast<char*>("touch"), const_cast<char*>("(IIFF)V"), reinterpret_cast<void*>(&nativeTouch)},
    {const_cast<char*>("backKey"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeBackKey)},
    {const_cast<char*>("pause"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativePause)},
    {const_cast<char*>("resume"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeResume)},
    {const_cast<char*>("stop"), const_cast<char*>("()V"), reinterpret_cast<void*>(&nativeStop)},
    {const_cast<char*>("setSurface"), const_cast<char*>("(Ljava/lang/Object;)V"),
     reinterpret_cast<void*>(&nativeSetSurface)},
}};

// False, with the reason logged, when the native class or one of its methods is missing.
bool registerNatives(JNIEnv* env) {
    jclass nativeClass = env->FindClass(buildSettings::nativeClass);
    if (!nativeClass) {
        env->ExceptionClear();
        logError("the game library needs the Java class %s", buildSettings::nativeClass);
        return false;
    }
    const jint result = env->RegisterNatives(nativeClass, kNativeMethods.data(), kNativeMethods.size());
    env->DeleteLocalRef(nativeClass);
    if (result != JNI_OK) {
        env->ExceptionClear();
        logError("%s lacks a native method the game library provides", buildSettings::nativeClass);
        return false;
    }
    return true;
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    setLogSink(logToPlatform);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !registerNatives(env)) return JNI_ERR;
    theVm = vm;
    setHostFromEnvironment(phoneHost);
    return JNI_VERSION_1_6;
}
