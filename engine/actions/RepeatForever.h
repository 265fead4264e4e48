// Repeats an action without end. Time left over at the end of one round goes to the
// next, so the rounds keep their exact period.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RepeatForever final : public Action {
public:
    explicit RepeatForever(std::unique_ptr<FiniteTimeAction> inner) : inner_(std::move(inner)) {}
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<FiniteTimeAction> inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    std::unique_ptr<FiniteTimeAction> inner_;
};

}  // namespace engine
