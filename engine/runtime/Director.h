// The director runs the game: it owns the running scene, the view, the scheduler, the
// action manager, the event dispatcher and the texture cache, and runs one frame at a time.
//
// A frame: a pending scene replaces the running one; queued input is delivered; the
// scheduler ticks (interval timers, per-frame updates, then actions); the runtime then
// draws. A replace therefore takes effect at the start of the next frame, and a second
// request before then supersedes the first. Once a replace is over (its transition
// finished, if it had one), the texture cache drops the pictures no live node uses.
#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace engine {

class Renderer;
class TransitionScene;

struct InputEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };
    Type type;
    int touchId = 0;
    Vec2 viewPoint;  // touches: view points, y down
    KeyCode key = KeyCode::None;
};

// Something drawn over every scene that may take input first: the desktop host's ads and
// dialogues, game-drawn buttons above the rooms, the pointer of an input aid.
class Overlay {
public:
    virtual ~Overlay() = default;
    // True when the overlay takes the event; the scene then does not see it.
    virtual bool handleInput(const InputEvent& event, Vec2 designPoint) = 0;
    virtual void update(float dt) = 0;
    virtual void draw(Renderer& renderer) = 0;
};

// Bands of overlay order: a higher order takes input first and draws on top.
namespace OverlayOrder {
constexpr int Pointer = 100;    // input aids, just above the scene
constexpr int Controls = 200;   // buttons drawn above every scene
constexpr int Dialogues = 300;  // ads and dialogues, above everything
}  // namespace OverlayOrder

class Director {
public:
    static Director* getInstance();

    // --- view -------------------------------------------------------------------------
    View* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(std::unique_ptr<View> view);
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return getVisibleSize(); }
    // View point (y down) to design point (y up).
    Vec2 convertToGL(Vec2 viewPoint) const;

    // --- scenes -----------------------------------------------------------------------
    void runWithScene(std::unique_ptr<Scene> scene);
    // A TransitionScene replaces through its transition; a plain scene at once.
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool isTransitionRunning() const;
    bool hasPendingScene() const { return pending_ != nullptr; }

    // --- animation --------------------------------------------------------------------
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // --- frames -----------------------------------------------------------------------
    // Queues an event for the next frame. While the animation is stopped (the app is in
    // the background) touches and keys are dropped, as a phone delivers none; a cancel
    // still goes through, so a touch held when the app left is let go. A touch point
    // that is not finite or lies beyond kMaxInputCoordinate is refused with an error.
    void queueInput(const InputEvent& event);
    static constexpr float kMaxInputCoordinate = 100000;
    // Runs one frame of dt seconds (nothing but input while animation is stopped).
    void mainLoop(float dt);
    void drawScene(Renderer& renderer);
    // The number of the frame running now (0 before the first).
    uint64_t getFrame() const { return frame_; }

    // Overlays are not owned; one added twice keeps its first place. Equal orders: the
    // later-added one is on top.
    void addOverlay(Overlay* overlay, int order);
    void removeOverlay(Overlay* overlay);
    // Passes an event that overlay `from` made to every other overlay, topmost first, and
    // then to the scene, as input goes: an input aid delivers its finger through here, so
    // the buttons drawn above the scenes answer it as they answer a real finger.
    void passInputOn(const Overlay* from, const InputEvent& event);

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
    TextureCache& getTextureCache() { return textureCache_; }

    // Ends the running scene and clears every subsystem, the view included.
    void reset();

private:
    Director() = default;

    void applyPendingScene();
    void finishTransition();
    void deliverInput();
    void dispatch(const InputEvent& event);
    void dispatchToScene(const InputEvent& event, Vec2 design);
    bool isBarTouch(const InputEvent& event);
    void enterRunning(std::unique_ptr<Scene> scene);
    void endRunning();

    std::unique_ptr<View> view_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    std::vector<InputEvent> input_;
    struct OverlaySlot {
        Overlay* overlay;
        int order;
    };
    std::vector<OverlaySlot> overlays_;  // lowest order first
    std::set<int> barTouches_;           // touches that began in a bar: nothing hears them
    float animationInterval_ = 1.0f / 60;
    bool animating_ = true;
    uint64_t frame_ = 0;

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    TextureCache textureCache_;
};

}  // namespace engine
