// Taps only: one held virtual finger, so that every drag of the game can be made without
// dragging. A real touch is a tap (up within kTapSeconds, moving less than kStillDistance),
// a press (held longer without moving that far) or a drag (moving that far: it passes
// through as the drag it is).
//
// 1. No finger held: a tap is a tap (down and up at its point). A press puts the finger
//    down at once and leaves it held there when it ends.
// 2. A finger held: a tap kStillDistance or more away glides it there, at most
//    kGlideStep points a frame, and lets it go there. A press anywhere glides it there
//    and rubs small circles round the point while the press lasts; the finger then stays
//    held there.
// 3. A tap near the held finger lets it go where it is; so does kIdleSeconds without a
//    tap or a press, and the back key (which then goes no further) cancels it.
//
// Three sequences that a child makes naturally would go wrong with these rules alone,
// and three more rules, which know no room, mend them. What a held finger carries shows
// at its first steps: the sprite under it that followed one (a room may first snap the
// thing's centre onto the finger, and only then move it along).
// - A held finger that carries nothing (a press on a button: no sprite under it follows)
//   is let go after its first kWatchedSteps steps of a glide or a rub, and the tap or press
//   that asked for the move is then made as if no finger had been held.
// - A held finger whose thing has left it (the room sent the tool home, hid or removed
//   it) is let go first, and the tap or press is again made as if none had been held.
// - A finger that has rubbed holds a tool: a tap far from it lets it go where it is and
//   is then an ordinary tap, so forgetting to put the tool back spends no button tap.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/SpriteHitTest.h"
#include "engine/input/VirtualFinger.h"
#include "engine/runtime/Director.h"

#include <optional>
#include <vector>

namespace engine {

class TapsOnlyAid {
public:
    static constexpr double kTapSeconds = 0.4;
    static constexpr float kStillDistance = 12;
    static constexpr float kGlideStep = 8;
    static constexpr float kRubRadius = 10;
    static constexpr int kRubStepsPerCircle = 8;
    static constexpr double kIdleSeconds = 5;
    static constexpr int kWatchedSteps = 2;

    explicit TapsOnlyAid(VirtualFinger& finger) : finger_(finger) {}

    // Real touches are all taken; a key is taken only when it is the back key that
    // cancels a held finger.
    void handleTouch(const InputEvent& event, Vec2 design);
    bool handleKey(const InputEvent& event);
    void update(float dt);
    // Lets go of nothing: forgets the gesture and the plan (the finger is the caller's).
    void reset();

    // The finger stays down between touches.
    bool isHeld() const { return held_; }

private:
    enum class Stage { Pending, Press, Drag };
    struct Gesture {
        int touchId;
        Vec2 start;
        double seconds = 0;
        Stage stage = Stage::Pending;
    };
    enum class AfterGlide { LetGo, Rub, Stay };
    struct Glide {
        Vec2 to;
        AfterGlide after;
    };
    enum class Carry { Unknown, Yes, No };
    // The gesture that asked a held finger to move, made afresh if the finger carries nothing.
    struct Request {
        Vec2 at;
        bool press;
    };

    void beginDrag(Vec2 design);
    void endGesture(Vec2 design);
    void tap(Vec2 at);
    void pressBegan(Vec2 at);
    void pressEnded();
    // Rule 1: as if no finger were held.
    void freshTap(Vec2 at);
    void freshPress(Vec2 at);
    void becomeHeld();
    void letGo();
    void forgetPlan();
    void finishGlide();
    bool thingHasLeft() const;
    void stepFinger();
    void moveCarrying(Vec2 to);
    void watchStep(Vec2 step);
    void checkFollowed();
    const Node* followerOfStep() const;

    VirtualFinger& finger_;
    std::optional<Gesture> gesture_;
    bool held_ = false;
    bool rubbed_ = false;
    std::optional<Glide> glide_;
    bool rubbing_ = false;
    Vec2 rubCentre_;
    int rubStep_ = 0;
    double idleSeconds_ = 0;
    bool backTaken_ = false;

    const Node* carried_ = nullptr;  // compared only (see drawnBox)
    Carry carry_ = Carry::No;
    // The first steps of a held finger: the sprites under it before each, to see which followed.
    bool awaitingFollow_ = false;
    int watchedSteps_ = 0;
    std::vector<DrawnSprite> underStep_;
    Vec2 step_;
    std::optional<Request> request_;
};

}  // namespace engine
