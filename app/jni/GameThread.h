// The game's own thread on a phone: the activity stays on the Java side and hands its
// events over; this thread, attached to the VM so that the host calls it makes reach Java,
// launches the application and runs the frame loop (FrameLoop) at the animation interval.
// Each frame is drawn by the software renderer into the surface the host handed over
// (setSurface); without a surface nothing ticks and nothing is drawn, and a new surface is
// drawn on at once, even while the game is in the background.
//
// Touches (view pixels, mapped to design space through the view's fit; the view is the
// surface's size) and the back key are queued and delivered before the next frame. Every
// call may come from any thread, the game's own included (a host method that the game
// called): pause() and resume() from another thread return once the application has gone
// to the background or come back, so no frame ticks after pause() has returned until
// resume(); from the game's thread they take effect before the next frame. stop() from
// another thread returns once the thread has ended; from the game's thread the loop ends
// after the current frame and the destructor waits for it.
//
// The player's settings are the host's: the text it handed over is read when the game
// starts, a text handed over later applies before the next frame, and every change goes
// back through `keep`.
#pragma once

#include "app/jni/PixelSurface.h"
#include "app/settings/HandedSettings.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/SoftwareScreen.h"

#include <jni.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

class GameThread final : public engine::Platform {
public:
    // Starts the thread; the host's view is `viewSize` pixels, the pack is under `assetRoot`,
    // the settings are `settingsText` (nothing: none stored yet).
    GameThread(JavaVM* vm, std::string assetRoot, engine::Size viewSize, std::optional<std::string> settingsText,
               HandedSettings::Keep keep);
    // Ends the frame loop and waits for the thread.
    ~GameThread() override;
    GameThread(const GameThread&) = delete;
    GameThread& operator=(const GameThread&) = delete;

    // A touch at a view point (pixels, y down from the top left).
    void touch(engine::InputEvent::Type type, int id, engine::Vec2 viewPoint);
    void backKey();
    void pause();
    void resume();
    // Settings the host changed: they replace the game's before its next frame.
    void settings(std::optional<std::string> text);
    // The surface to draw on from the next frame (null: none). Returns once the game no
    // longer touches the surface it had: at most the frame being drawn is finished first.
    void setSurface(std::unique_ptr<PixelSurface> surface);
    // Ends the frame loop; waits for the thread unless called on it.
    void stop();
    bool isGameThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    double now() override;
    bool takeEvents(bool idle) override;
    bool canPresent() const override;
    bool needsRedraw() const override;
    void present() override;
    void waitFor(double seconds) override;

private:
    struct SettingsText {
        std::optional<std::string> text;
    };
    using Command = std::variant<engine::InputEvent, engine::Lifecycle, SettingsText>;

    void run();
    void runFrames();
    void queue(std::initializer_list<Command> commands);
    void apply(const Command& command);
    // Queues a lifecycle change; from another thread, waits until the loop has applied it.
    void requestLifecycle(engine::Lifecycle change);

    JavaVM* vm_;
    std::string assetRoot_;
    engine::Size viewSize_;
    std::optional<std::string> settingsText_;
    HandedSettings::Keep keep_;
    // The game thread's own: made when the loop starts.
    std::optional<engine::SoftwareScreen> screen_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Command> commands_;
    uint64_t queuedCount_ = 0;
    uint64_t appliedCount_ = 0;
    bool stopping_ = false;
    bool running_ = true;
    bool surfaceChanged_ = false;

    // Held while a frame is drawn into the surface and while the surface is replaced.
    mutable std::mutex surfaceMutex_;
    std::unique_ptr<PixelSurface> surface_;
    bool redraw_ = false;

    std::thread thread_;
};
