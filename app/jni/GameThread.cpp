/*
 * Joins the host's threads to the game's frame loop. Host calls append commands under mutex_, and
 * takeEvents() takes them as a batch and applies them on the game thread; a pair of counters tells
 * a waiting pause() or resume() when its command is done. The surface has its own surfaceMutex_,
 * held through a whole present(), and the two locks are taken one after the other, not nested.
 * changed_ serves all waits, so each wait tests its own condition.
 */
#include "app/jni/GameThread.h"

#include "app/GameSession.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameLoop.h"
#include "engine/runtime/Director.h"

#include <SDL_pixels.h>

#include <chrono>
#include <utility>

using namespace engine;

GameThread::GameThread(JavaVM* vm, std::string assetRoot, Size viewSize)
    : vm_(vm), assetRoot_(std::move(assetRoot)), viewSize_(viewSize) {
    thread_ = std::thread(&GameThread::run, this);
}

GameThread::~GameThread() {
    stop();
    // Still needed when stop() was called earlier on the game thread, which cannot join itself.
    if (thread_.joinable()) thread_.join();
}

void GameThread::stop() {
    {
        // Set under the lock so that a thread between testing its condition and going to sleep
        // cannot miss the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (!isGameThread() && thread_.joinable()) thread_.join();
}

void GameThread::queue(std::initializer_list<Command> commands) {
    const std::lock_guard lock(mutex_);
    commands_.insert(commands_.end(), commands);
    // Counts every command, not just lifecycle changes, because the tickets in requestLifecycle()
    // are positions in this same sequence.
    queuedCount_ += commands.size();
    changed_.notify_all();
}

void GameThread::touch(InputEvent::Type type, int id, Vec2 viewPoint) { queue({InputEvent{type, id, viewPoint}}); }

void GameThread::backKey() {
    // Both halves go in under one lock, so they land in the same batch with nothing between them.
    queue({InputEvent{InputEvent::Type::KeyPressed, 0, {}, KeyCode::Back},
           InputEvent{InputEvent::Type::KeyReleased, 0, {}, KeyCode::Back}});
}

void GameThread::pause() { requestLifecycle(Lifecycle::Background); }

void GameThread::resume() { requestLifecycle(Lifecycle::Foreground); }

void GameThread::requestLifecycle(Lifecycle change) {
    std::unique_lock lock(mutex_);
    // Once the loop has ended nobody would apply the change, and waiting for it would never
    // finish.
    if (!running_) return;
    commands_.push_back(change);
    const uint64_t ticket = ++queuedCount_;
    changed_.notify_all();
    // The game's own thread is inside a frame: the change comes before the next one.
    if (isGameThread()) return;
    // With 5 commands queued before, the ticket is 6 and the wait lasts until 6 are applied. The
    // test of running_ frees the caller when the loop stops with the command still queued.
    changed_.wait(lock, [&] { return appliedCount_ >= ticket || !running_; });
}

void GameThread::setSurface(std::unique_ptr<PixelSurface> surface) {
    // Declared outside the locked blocks, so the replaced surface is destroyed after both locks
    // are released.
    std::unique_ptr<PixelSurface> old;
    {
        const std::lock_guard lock(surfaceMutex_);
        old = std::exchange(surface_, std::move(surface));
        redraw_ = surface_ != nullptr;
    }
    {
        const std::lock_guard lock(mutex_);
        // Raised after the surface is in place, so that an idle loop woken by it finds the new
        // one.
        surfaceChanged_ = true;
    }
    changed_.notify_all();
}

void GameThread::run() {
    JNIEnv* env = nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("tidyhouse game"), nullptr};
    if (vm_ && vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) == JNI_OK) {
        runFrames();
        // The last surface may hold Java references: it goes while the thread is attached.
        setSurface(nullptr);
        vm_->DetachCurrentThread();
    } else {
        // Unattached, no host call could reach Java: the game does not start at all.
        logError("the game thread could not attach to the Java VM");
    }
    {
        // Reached on both paths, also when attaching failed, so that no pause() or resume() is
        // left waiting.
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    changed_.notify_all();
}

void GameThread::runFrames() {
    setAssetRoot(assetRoot_);
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(std::make_unique<View>("phone", viewSize_));
    // Android's RGBA_8888: the bytes R, G, B, A.
    screen_.emplace(SDL_PIXELFORMAT_RGBA32);
    {
        // The host is the one the entry point made on the host's thread.
        const GameSession session({.audio = createMixerAudioBackend(AudioDevice::Real),
                                   .host = nullptr,
                                   .firstScene = {},
                                   .entryPointCalled = true,
                                   .settings = nullptr,
                                   .input = std::nullopt});
        FrameLoop loop;
        loop.run(*this);
    }
    screen_.reset();
}

double GameThread::now() {
    // The steady clock does not jump when the device's time is set, so differences between frames
    // stay true.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool GameThread::takeEvents(bool idle) {
    std::deque<Command> batch;
    {
        std::unique_lock lock(mutex_);
        // Waits only when idle; otherwise the call takes what is there, perhaps nothing, and the
        // frame goes on.
        if (idle) changed_.wait(lock, [&] { return stopping_ || surfaceChanged_ || !commands_.empty(); });
        if (stopping_) return false;
        surfaceChanged_ = false;
        batch.swap(commands_);
    }
    // Applied without the lock, because a command may lead the game to call the host, which may
    // call pause() or queue() on this same thread.
    for (const Command& command : batch) apply(command);
    {
        const std::lock_guard lock(mutex_);
        // Raised only after the whole batch has been applied: a batch of 3 takes the count from 4
        // to 7 and releases the tickets up to 7.
        appliedCount_ += batch.size();
    }
    changed_.notify_all();
    return true;
}

void GameThread::apply(const Command& command) {
    if (const auto* event = std::get_if<InputEvent>(&command))
        Director::getInstance()->queueInput(*event);
    else
        Platform::changeLifecycle(std::get<Lifecycle>(command));
}

bool GameThread::canPresent() const {
    const std::lock_guard lock(surfaceMutex_);
    return surface_ != nullptr;
}

bool GameThread::needsRedraw() const {
    const std::lock_guard lock(surfaceMutex_);
    return redraw_;
}

void GameThread::present() {
    const std::lock_guard lock(surfaceMutex_);
    if (!surface_) return;
    const std::optional<PixelBuffer> buffer = surface_->lock();
    // Leaves redraw_ as it was, so a surface that could not be locked is still due its first
    // picture.
    if (!buffer) return;
    // Touches come in the host's view pixels, which are the surface's.
    View* view = Director::getInstance()->getOpenGLView();
    const Size size{static_cast<float>(buffer->width), static_cast<float>(buffer->height)};
    // Done before drawing, so the frame is already fitted to a surface whose size has changed, as
    // after a rotation.
    if (view && (view->getFrameSize().width != size.width || view->getFrameSize().height != size.height))
        view->setFrameSize(size);
    screen_->attach(buffer->pixels, buffer->width, buffer->height, buffer->pitch);
    screen_->draw();
    surface_->post();
    redraw_ = false;
}

void GameThread::waitFor(double seconds) {
    std::unique_lock lock(mutex_);
    // Only stopping cuts this short: a queued touch wakes the thread, the condition is still
    // false, and it sleeps out the rest of the time.
    changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}
