/*
 * Feeds the wrapped action a reshaped progress, passing start and stop straight through; without a
 * wrapped action the duration is 0 and the calls do nothing to it.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

EaseElasticOut::EaseElasticOut(std::unique_ptr<FiniteTimeAction> inner, float period)
    : FiniteTimeAction(inner ? inner->getDuration() : 0),
      inner_(std::move(inner)),
      period_(period > 0 ? period : 0.3f) {}

double EaseElasticOut::shape(double t, double period) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    // A sine wave whose amplitude halves every tenth of the way, settling on 1.
    const double phase = period / 4.0;
    // With a period of 0.3, t = 0.15 puts the sine at its peak and gives about 1.35, so the
    // wrapped action must accept progress beyond 1.
    return std::pow(2.0, -10.0 * t) * std::sin((t - phase) * 2.0 * std::numbers::pi / period) + 1.0;
}

void EaseElasticOut::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EaseElasticOut::update(double t) {
    if (inner_) inner_->update(shape(t, period_));
}

void EaseElasticOut::stop() {
    if (inner_) inner_->stop();
}

}  // namespace engine
