#include "engine/actions/Action.h"

namespace engine {
namespace {
// Frame times and durations are single-precision values; this absorbs their rounding so
// that, for example, 60 frames of 1/60 s complete a 1 s action.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (done_) return;
    if (firstStep_)
        firstStep_ = false;
    else
        elapsed_ += dt;
    const bool reachedEnd = elapsed_ + kTimeTolerance >= duration_;
    // Mark done first: the update may run a call-back that inspects this action.
    if (reachedEnd) done_ = true;
    update(reachedEnd ? 1.0 : elapsed_ / duration_);
}

}  // namespace engine
