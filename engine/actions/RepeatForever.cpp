#include "engine/actions/RepeatForever.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!inner_) return;
    inner_->step(dt);
    if (!inner_->isDone()) return;
    const double length = inner_->getDuration();
    double leftover = std::max(0.0, inner_->getElapsed() - length);
    if (length > 0 && leftover > length) leftover = std::fmod(leftover, length);
    inner_->stop();
    inner_->startWithTarget(target_);
    if (length <= 0) return;  // an instant round runs once a frame
    inner_->step(0);          // the first step of a round counts no time
    if (leftover > 0) inner_->step(static_cast<float>(leftover));
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
}

}  // namespace engine
