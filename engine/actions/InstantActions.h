// Actions that happen at one moment: on their first step, or when a sequence reaches them.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>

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

class CallFunc final : public InstantAction {
public:
    explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
    static std::unique_ptr<CallFunc> create(std::function<void()> callback) {
        return std::make_unique<CallFunc>(std::move(callback));
    }

protected:
    void perform() override {
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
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
