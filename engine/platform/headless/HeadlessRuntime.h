// The game without a display or an audio device: a 960 × 640 view drawn by SDL's
// software renderer, and a virtual clock of exactly one animation interval a frame.
// Frames are drawn only when a screenshot asks for one.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/headless/SoftwareScreen.h"
#include "engine/runtime/EventListener.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class HeadlessRuntime {
public:
    // Resets the director and gives it a fresh off-screen view.
    explicit HeadlessRuntime(Size viewSize = {960, 640});
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    Renderer& renderer() { return screen_.renderer(); }

    // One frame of the virtual clock; `count` frames.
    void runFrames(int count = 1);
    // Called after every frame (a frame-time probe draws and times each one); none by default.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

    // Input at design points (y up), queued for the next frame.
    void touchBegan(Vec2 design, int id = 0);
    void touchMoved(Vec2 design, int id = 0);
    void touchEnded(Vec2 design, int id = 0);
    void touchCancelled(Vec2 design, int id = 0);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // Draws the current state and saves it as PNG; false (and `error` set) on failure.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    // Draws the current state into the off-screen surface.
    void render();
    SDL_Surface* surface() const { return screen_.surface(); }

    // The scene graph of the running scene, one "node" line per node (see Dump.h).
    std::string dump() const;

private:
    void queueTouch(int type, Vec2 design, int id);

    SoftwareScreen screen_;
    std::function<void()> frameObserver_;
};

}  // namespace engine
