#include "engine/actions/Sequence.h"

namespace engine {

float Sequence::totalDuration(const ActionList& actions) {
    double sum = 0;
    for (const auto& a : actions) sum += a ? a->getDuration() : 0;
    return static_cast<float>(sum);
}

Sequence::Sequence(ActionList actions) : FiniteTimeAction(totalDuration(actions)), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    starts_.reserve(actions_.size());
    double start = 0;
    for (const auto& a : actions_) {
        starts_.push_back(start);
        start += a->getDuration();
    }
    total_ = start;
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
    while (current_ < actions_.size() && !stopped_) {
        FiniteTimeAction& child = *actions_[current_];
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
    if (!stopped_ && currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    stopped_ = true;
}

}  // namespace engine
