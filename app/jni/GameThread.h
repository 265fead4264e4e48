// The game's own thread on a phone, as SDL2's Android backend runs a game: the activity
// stays on the Java side and hands its events over; this thread, attached to the VM so
// that the host calls it makes reach Java, launches the application and runs the frame
// loop at the animation interval. Without a display it draws each frame off-screen with
// the software renderer.
//
// Touches and the back key are queued and delivered before the next frame. pause() and
// resume() return once the application has gone to the background or come back, so no
// frame runs after pause() has returned until resume() is called.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/runtime/Director.h"

#include <jni.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

class GameThread {
public:
    // Starts the thread; the view is `viewSize` pixels, the pack is under `assetRoot`.
    GameThread(JavaVM* vm, std::string assetRoot, engine::Size viewSize);
    // Ends the frame loop and waits for the thread.
    ~GameThread();
    GameThread(const GameThread&) = delete;
    GameThread& operator=(const GameThread&) = delete;

    // A touch at a view point (pixels, y down from the top left).
    void touch(engine::InputEvent::Type type, int id, engine::Vec2 viewPoint);
    void backKey();
    void pause();
    void resume();

private:
    enum class Lifecycle { Background, Foreground };
    using Command = std::variant<engine::InputEvent, Lifecycle>;

    void run();
    void runFrames();
    // Hands the queued commands to the director and the application; false once stopping.
    // While the animation is stopped it waits for a command instead of returning.
    bool takeCommands();
    void apply(const Command& command);
    // Queues a lifecycle change and waits until the loop has applied it.
    void changeLifecycle(Lifecycle change);

    JavaVM* vm_;
    std::string assetRoot_;
    engine::Size viewSize_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Command> commands_;
    uint64_t queuedCount_ = 0;
    uint64_t appliedCount_ = 0;
    bool stopping_ = false;
    bool running_ = true;

    std::thread thread_;
};
