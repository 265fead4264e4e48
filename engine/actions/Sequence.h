// Runs actions one after another. Progress is mapped onto the children by their
// lengths, so time left over when one child ends goes to the next, and zero-length
// children (call-backs) run when the sequence reaches them.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Sequence final : public FiniteTimeAction {
public:
    using ActionList = ArenaVector<std::unique_ptr<FiniteTimeAction>>;
    explicit Sequence(ActionList actions);

    template <class... Actions>
    static std::unique_ptr<Sequence> create(std::unique_ptr<Actions>... actions) {
        ActionList list;
        list.reserve(sizeof...(actions));
        (list.push_back(std::move(actions)), ...);
        return std::make_unique<Sequence>(std::move(list));
    }

    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    static float totalDuration(const ActionList& actions);

    ActionList actions_;
    ArenaVector<double> starts_;
    double total_ = 0;  // the exact sum of the children's lengths
    size_t current_ = 0;
    bool currentStarted_ = false;
    bool stopped_ = false;
};

}  // namespace engine
