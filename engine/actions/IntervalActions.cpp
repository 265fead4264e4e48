/*
 * Each action records the node's current value when it starts, and every update computes the
 * property from that start and the progress t. Starting must therefore come before updating, and
 * starting again takes a new starting value. Because steps do not build on each other, rounding
 * errors do not pile up; only the relative turn also looks at the node's present value.
 */
#include "engine/actions/IntervalActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Exact at both ends, whatever the rounding in between.
float lerp(float a, float b, double t) {
    if (t == 0.0) return a;
    if (t == 1.0) return b;
    return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}
}  // namespace

void MoveTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(double t) { target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)); }

void MoveBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(double t) {
    // Set from the recorded start, so a move made by something else since the last step is
    // overwritten.
    target_->setPosition(lerp(start_.x, start_.x + delta_.x, t), lerp(start_.y, start_.y + delta_.y, t));
}

void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) { target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t)); }

void RotateTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateTo::update(double t) { target_->setRotation(lerp(start_, end_, t)); }

void RotateBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getRotation();
    // Makes the first update see no turn by others, also when the action is started again.
    reached_ = start_;
}

// Whatever else turned the node since the last step is kept: zero when this turn is alone.
void RotateBy::update(double t) {
    const float next = lerp(start_, start_ + delta_, t);
    // For a turn of 90 from 0 that had reached 30, a node now at 40 was turned 10 by others; at t
    // = 0.5 it is set to 45 + 10 = 55.
    const float turnedByOthers = target_->getRotation() - reached_;
    target_->setRotation(next + turnedByOthers);
    reached_ = next;
}

void Fade::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void Fade::update(double t) {
    const double value = start_ + (static_cast<double>(end_) - start_) * t;
    // An elastic ease can pass t above 1: from 0 to 255 at t = 1.35 gives about 344, which must be
    // clamped before it is narrowed to a byte.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))));
}

}  // namespace engine
