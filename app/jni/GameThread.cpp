#include "app/jni/GameThread.h"

#include "engine/assets/AssetRoot.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/platform/FrameClock.h"
#include "engine/runtime/Application.h"

#include <chrono>

using namespace engine;

namespace {

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GameThread::GameThread(JavaVM* vm, std::string assetRoot, Size viewSize)
    : vm_(vm), assetRoot_(std::move(assetRoot)), viewSize_(viewSize) {
    thread_ = std::thread(&GameThread::run, this);
}

GameThread::~GameThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void GameThread::touch(InputEvent::Type type, int id, Vec2 viewPoint) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(InputEvent{type, id, viewPoint});
    ++queuedCount_;
    changed_.notify_all();
}

void GameThread::backKey() {
    const std::lock_guard lock(mutex_);
    commands_.push_back(InputEvent{InputEvent::Type::KeyPressed, 0, {}, KeyCode::Back});
    commands_.push_back(InputEvent{InputEvent::Type::KeyReleased, 0, {}, KeyCode::Back});
    queuedCount_ += 2;
    changed_.notify_all();
}

void GameThread::pause() { changeLifecycle(Lifecycle::Background); }

void GameThread::resume() { changeLifecycle(Lifecycle::Foreground); }

void GameThread::changeLifecycle(Lifecycle change) {
    std::unique_lock lock(mutex_);
    if (!running_) return;
    commands_.push_back(change);
    const uint64_t ticket = ++queuedCount_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return appliedCount_ >= ticket || !running_; });
}

void GameThread::run() {
    JNIEnv* env = nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("tidyhouse game"), nullptr};
    if (vm_ && vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) == JNI_OK) {
        runFrames();
        vm_->DetachCurrentThread();
    } else {
        // Unattached, no host call could reach Java: the game does not start at all.
        logError("the game thread could not attach to the Java VM");
    }
    {
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    changed_.notify_all();
}

void GameThread::runFrames() {
    setAssetRoot(assetRoot_);
    AudioEngine::instance().setBackend(createMixerAudioBackend(AudioDevice::Real));
    {
        HeadlessRuntime runtime(viewSize_);
        Application* app = Application::getInstance();
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
        Director* director = Director::getInstance();
        FrameClock clock(false);
        while (takeCommands()) {
            if (!director->isAnimating()) {
                // In the background input still reaches the director, which does not tick.
                director->mainLoop(0);
                clock.restart();
                continue;
            }
            director->mainLoop(clock.beginFrame(secondsNow()));
            runtime.render();
            const double wait = clock.waitAfterFrame(secondsNow(), director->getAnimationInterval());
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, std::chrono::duration<double>(wait), [this] { return stopping_; });
        }
    }
    AudioEngine::instance().setBackend(nullptr);
}

bool GameThread::takeCommands() {
    std::deque<Command> batch;
    {
        std::unique_lock lock(mutex_);
        const bool animating = Director::getInstance()->isAnimating();
        changed_.wait(lock, [&] { return stopping_ || animating || !commands_.empty(); });
        if (stopping_) return false;
        batch.swap(commands_);
    }
    for (const Command& command : batch) apply(command);
    {
        const std::lock_guard lock(mutex_);
        appliedCount_ += batch.size();
    }
    changed_.notify_all();
    return true;
}

void GameThread::apply(const Command& command) {
    if (const auto* event = std::get_if<InputEvent>(&command)) {
        Director::getInstance()->queueInput(*event);
        return;
    }
    Application* app = Application::getInstance();
    if (std::get<Lifecycle>(command) == Lifecycle::Background)
        app->applicationDidEnterBackground();
    else
        app->applicationWillEnterForeground();
}
