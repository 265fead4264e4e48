// Eases: reshape the progress of the action they wrap.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Springs past the end and settles, like a released elastic band. `period` sets how
// quickly it oscillates (0.3 is a lively spring).
class EaseElasticOut final : public FiniteTimeAction {
public:
    EaseElasticOut(std::unique_ptr<FiniteTimeAction> inner, float period = 0.3f);
    static std::unique_ptr<EaseElasticOut> create(std::unique_ptr<FiniteTimeAction> inner, float period = 0.3f) {
        return std::make_unique<EaseElasticOut>(std::move(inner), period);
    }

    static double shape(double t, double period);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    std::unique_ptr<FiniteTimeAction> inner_;
    float period_;
};

}  // namespace engine
