// Actions that happen at one moment: on their first step, or when a sequence reaches them.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>

namespace engine {

class InstantAction : public FiniteTimeAction {
public:
    InstantAction() : FiniteTimeAction(0) {}
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        performed_ = false;
    }
    void update(double) override {
        if (performed_) return;
        performed_ = true;
        perform();
    }

protected:
    virtual void perform() = 0;

private:
    bool performed_ = false;
};

// Runs a call-back. A small call-back that is a plain value (a lambda that captures a few
// pointers or numbers, as most do) is kept in place, so that the action needs no
// destructor; any other is kept in a std::function.
class CallFunc final : public InstantAction {
public:
    template <class F>
    explicit CallFunc(F callback) {
        if constexpr (kKeptInPlace<F>) {
            new (inPlace_) F(std::move(callback));
            callInPlace_ = [](void* kept) { (*static_cast<F*>(kept))(); };
        } else {
            new (&general_) General(std::move(callback));
        }
    }
    CallFunc(CallFunc&& other);
    ~CallFunc() override;
    template <class F>
    static std::unique_ptr<CallFunc> create(F callback) {
        return std::make_unique<CallFunc>(std::move(callback));
    }
    bool destroysTrivially() const override { return callInPlace_ != nullptr; }

protected:
    void perform() override;

private:
    using General = std::function<void()>;
    template <class F>
    static constexpr bool kKeptInPlace =
        sizeof(F) <= sizeof(General) &&
        alignof(F) <= alignof(General) && std::conjunction_v<std::is_class<F>, std::is_trivially_copyable<F>>;

    void (*callInPlace_)(void*) = nullptr;  // set while the call-back lies in inPlace_
    union {
        General general_;
        alignas(General) std::byte inPlace_[sizeof(General)];
    };
};

class Show final : public InstantAction {
public:
    static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }
    bool destroysTrivially() const override { return true; }

protected:
    void perform() override;
};

class Hide final : public InstantAction {
public:
    static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }
    bool destroysTrivially() const override { return true; }

protected:
    void perform() override;
};

class Place final : public InstantAction {
public:
    explicit Place(Vec2 position) : position_(position) {}
    static std::unique_ptr<Place> create(Vec2 position) { return std::make_unique<Place>(position); }
    bool destroysTrivially() const override { return true; }

protected:
    void perform() override;

private:
    Vec2 position_;
};

}  // namespace engine
