// Runs actions one after another. Progress is mapped onto the children by their
// lengths, so time left over when one child ends goes to the next, and zero-length
// children (call-backs) run when the sequence reaches them.
#pragma once

#include "engine/actions/InPlace.h"

#include <array>
#include <span>
#include <tuple>

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    // The children are moved into the sequence (InPlace.h); empty ones are left out.
    template <class... Actions>
    static auto create(std::unique_ptr<Actions>... actions);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

protected:
    explicit Sequence(float duration) : FiniteTimeAction(duration) {}
    Sequence(Sequence&&) = default;

    // The children in order (none empty) and when each starts; kept by the derived class.
    void setChildren(std::span<FiniteTimeAction* const> children, std::span<const double> starts, double total);

    template <size_t N>
    static float totalDuration(const std::array<const FiniteTimeAction*, N>& actions) {
        double sum = 0;
        for (const FiniteTimeAction* a : actions) sum += a ? a->getDuration() : 0;
        return static_cast<float>(sum);
    }

private:
    std::span<FiniteTimeAction* const> children_;
    std::span<const double> starts_;
    double total_ = 0;  // the exact sum of the children's lengths
    size_t current_ = 0;
    bool currentStarted_ = false;
    bool stopped_ = false;
};

template <class... Actions>
class SequenceOf final : public Sequence {
public:
    explicit SequenceOf(std::unique_ptr<Actions>... actions)
        : Sequence(totalDuration(std::array<const FiniteTimeAction*, sizeof...(Actions)>{actions.get()...})),
          held_(holdAction(std::move(actions))...) {
        link();
    }
    // Moved into a composite of its own: the children move with it.
    SequenceOf(SequenceOf&& other) : Sequence(std::move(other)), held_(std::move(other.held_)) { link(); }

    bool destroysTrivially() const override {
        return std::apply([](const auto&... held) { return holdsOnlyPlainValues<SequenceOf>(held...); }, held_);
    }

private:
    void link() {
        size_t count = 0;
        double start = 0;
        std::apply(
            [&](auto&... held) {
                const auto add = [&](FiniteTimeAction* child) {
                    if (!child) return;
                    children_[count] = child;
                    starts_[count++] = start;
                    start += child->getDuration();
                };
                (add(heldAction(held)), ...);
            },
            held_);
        setChildren(std::span(children_.data(), count), std::span(starts_.data(), count), start);
    }

    std::tuple<HeldAction<Actions>...> held_;
    std::array<FiniteTimeAction*, sizeof...(Actions)> children_{};
    std::array<double, sizeof...(Actions)> starts_{};
};

template <class... Actions>
auto Sequence::create(std::unique_ptr<Actions>... actions) {
    return std::make_unique<SequenceOf<Actions...>>(std::move(actions)...);
}

}  // namespace engine
