// Repeats an action without end. Time left over at the end of one round goes to the
// next, so the rounds keep their exact period.
#pragma once

#include "engine/actions/InPlace.h"

namespace engine {

class RepeatForever : public Action {
public:
    // The repeated action is moved into the repeat (InPlace.h).
    template <class A>
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<A> inner);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

protected:
    RepeatForever() = default;
    FiniteTimeAction* inner_ = nullptr;  // kept by the derived class
};

template <class A>
class RepeatForeverOf final : public RepeatForever {
public:
    explicit RepeatForeverOf(std::unique_ptr<A> inner) : held_(holdAction(std::move(inner))) {
        inner_ = heldAction(held_);
    }
    RepeatForeverOf(RepeatForeverOf&&) = delete;

    bool destroysTrivially() const override { return holdsOnlyPlainValues<RepeatForeverOf>(held_); }

private:
    HeldAction<A> held_;
};

template <class A>
std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<A> inner) {
    return std::make_unique<RepeatForeverOf<A>>(std::move(inner));
}

}  // namespace engine
