// Actions: timed changes of a node, stepped once per frame by the ActionManager.
//
// An interval action's first step counts no time (it shows the start value); later steps
// advance by the frame's dt, and the step that reaches the duration shows exactly the end
// value and finishes the action. A zero-length action completes on its first step.
#pragma once

#include "engine/scene/SceneArena.h"

#include <cstddef>
#include <memory>

namespace engine {

class Node;

class Action : public ArenaObject {
public:
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Captures start values; called when the action is run, and again on every repeat.
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called once when the action finishes or is removed (not when its node is destroyed:
    // then it can show nothing more).
    virtual void stop() {}
    // Whether the action holds only plain values and lies in a block of the scene arena,
    // so that its owner may let it go without its destructor (OwnedAction.h).
    virtual bool destroysTrivially() const { return false; }

    Node* getTarget() const { return target_; }

protected:
    Action() = default;
    // Composites move their parts into themselves before any of them runs.
    Action(Action&&) = default;

    Node* target_ = nullptr;
};

// An action with a known length that maps progress t (0 at the start, 1 at the end) to
// the target's state.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

    float getDuration() const { return duration_; }
    // Shows the state at progress t; eases may pass values outside [0, 1].
    virtual void update(double t) = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    double getElapsed() const { return elapsed_; }

private:
    // The flags sit beside the float, so that the double needs no padding before it.
    float duration_;
    bool firstStep_ = true;
    bool done_ = false;
    double elapsed_ = 0;
};

}  // namespace engine
