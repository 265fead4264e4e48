#include "engine/actions/Sequence.h"

namespace engine {

void Sequence::setChildren(std::span<FiniteTimeAction* const> children, std::span<const double> starts, double total) {
    children_ = children;
    starts_ = starts;
    total_ = total;
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    stopped_ = false;
}

void Sequence::update(double t) {
    const bool atEnd = t >= 1.0;
    const double now = t * total_;
    while (current_ < children_.size() && !stopped_) {
        FiniteTimeAction& child = *children_[current_];
        if (!currentStarted_) {
            child.startWithTarget(target_);
            currentStarted_ = true;
        }
        const double length = child.getDuration();
        const double end = starts_[current_] + length;
        if (length > 0 && now < end && !atEnd) {
            child.update((now - starts_[current_]) / length);
            return;
        }
        // The child is over: show its end state and move on. Its call-back may stop
        // this sequence (stopAllActions on the target), which ends the loop.
        ++current_;
        currentStarted_ = false;
        child.update(1.0);
        child.stop();
    }
}

void Sequence::stop() {
    if (!stopped_ && currentStarted_ && current_ < children_.size()) children_[current_]->stop();
    stopped_ = true;
}

}  // namespace engine
