// Actions that change one property of a node over time.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace engine {

class MoveTo final : public FiniteTimeAction {
public:
    MoveTo(float duration, Vec2 end) : FiniteTimeAction(duration), end_(end) {}
    static std::unique_ptr<MoveTo> create(float duration, Vec2 end) { return std::make_unique<MoveTo>(duration, end); }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    bool destroysTrivially() const override { return true; }

private:
    Vec2 start_, end_;
};

class MoveBy final : public FiniteTimeAction {
public:
    MoveBy(float duration, Vec2 delta) : FiniteTimeAction(duration), delta_(delta) {}
    static std::unique_ptr<MoveBy> create(float duration, Vec2 delta) {
        return std::make_unique<MoveBy>(duration, delta);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    bool destroysTrivially() const override { return true; }

private:
    Vec2 start_, delta_;
};

class ScaleTo final : public FiniteTimeAction {
public:
    ScaleTo(float duration, float scaleX, float scaleY) : FiniteTimeAction(duration), endX_(scaleX), endY_(scaleY) {}
    static std::unique_ptr<ScaleTo> create(float duration, float scale) {
        return std::make_unique<ScaleTo>(duration, scale, scale);
    }
    static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY) {
        return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    bool destroysTrivially() const override { return true; }

private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Turns from the current rotation to the given angle (degrees, clockwise), straight
// through the values in between, and ends on exactly that angle.
class RotateTo final : public FiniteTimeAction {
public:
    RotateTo(float duration, float degrees) : FiniteTimeAction(duration), end_(degrees) {}
    static std::unique_ptr<RotateTo> create(float duration, float degrees) {
        return std::make_unique<RotateTo>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    bool destroysTrivially() const override { return true; }

private:
    float start_ = 0, end_;
};

// Turns by an angle relative to the rotation it starts from. Turns running on the node at
// the same time add up (two of them turn it twice as fast); alone, it ends exactly on
// start + angle.
class RotateBy final : public FiniteTimeAction {
public:
    RotateBy(float duration, float degrees) : FiniteTimeAction(duration), delta_(degrees) {}
    static std::unique_ptr<RotateBy> create(float duration, float degrees) {
        return std::make_unique<RotateBy>(duration, degrees);
    }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    bool destroysTrivially() const override { return true; }

private:
    float start_ = 0, delta_;
    float reached_ = 0;  // the angle this turn had set at its last step
};

// Opacity from its current value to a target value. The three kinds are final classes of
// their own, so that a sequence or a repeat can hold them in place.
class Fade : public FiniteTimeAction {
public:
    Fade(float duration, uint8_t opacity) : FiniteTimeAction(duration), end_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;
    bool destroysTrivially() const override { return true; }

private:
    uint8_t start_ = 255, end_;
};

class FadeTo final : public Fade {
public:
    using Fade::Fade;
    static std::unique_ptr<FadeTo> create(float duration, uint8_t opacity) {
        return std::make_unique<FadeTo>(duration, opacity);
    }
};

class FadeIn final : public Fade {
public:
    explicit FadeIn(float duration) : Fade(duration, 255) {}
    static std::unique_ptr<FadeIn> create(float duration) { return std::make_unique<FadeIn>(duration); }
};

class FadeOut final : public Fade {
public:
    explicit FadeOut(float duration) : Fade(duration, 0) {}
    static std::unique_ptr<FadeOut> create(float duration) { return std::make_unique<FadeOut>(duration); }
};

class DelayTime final : public FiniteTimeAction {
public:
    explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
    static std::unique_ptr<DelayTime> create(float duration) { return std::make_unique<DelayTime>(duration); }
    void update(double) override {}
    bool destroysTrivially() const override { return true; }
};

}  // namespace engine
