/*
 * Makes views through a replaceable factory and converts points between the frame and the design
 * space. Both conversions go through getViewportRect(), which works from the current frame size,
 * design size and policy at each call, so a resize needs no further step. The design size equals
 * the frame size until it is set.
 */
#include "engine/runtime/View.h"

#include <algorithm>

namespace engine {
namespace {
View::Factory& factory() {
    // A function-local static is built on first use, so a factory can be installed even during
    // static initialisation.
    static View::Factory f;
    return f;
}
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
}  // namespace

View::View(std::string name, Size frameSize) : name_(std::move(name)), frameSize_(frameSize), designSize_(frameSize) {}

std::unique_ptr<View> View::create(const std::string& name) {
    if (factory()) return factory()(name);
    return std::make_unique<View>(name, Size(960, 640));
}

void View::setFactory(Factory f) { factory() = std::move(f); }

void View::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs View::getGLContextAttrs() { return contextAttrs(); }

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = {width, height};
    policy_ = policy;
}

Rect View::getViewportRect() const {
    if (policy_ == ResolutionPolicy::ExactFit || designSize_.width <= 0 || designSize_.height <= 0)
        return {0, 0, frameSize_.width, frameSize_.height};
    // The tighter axis decides the scale. A 960 x 640 design in a 1920 x 1080 frame gives min(2,
    // 1.6875), so the picture is 1620 x 1080 with a bar of 150 on each side.
    const float scale = std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size fitted(designSize_.width * scale, designSize_.height * scale);
    return {(frameSize_.width - fitted.width) / 2, (frameSize_.height - fitted.height) / 2, fitted.width,
            fitted.height};
}

bool View::isInViewport(Vec2 viewPoint) const {
    // Exact fit has no bars: every point is the game's, as it always was.
    return policy_ == ResolutionPolicy::ExactFit || getViewportRect().containsPoint(viewPoint);
}

Vec2 View::viewToDesign(Vec2 p) const {
    const Rect viewport = getViewportRect();
    if (viewport.size.width <= 0 || viewport.size.height <= 0) return {0, 0};
    const float sx = designSize_.width / viewport.size.width;
    const float sy = designSize_.height / viewport.size.height;
    // Subtracting from the design height flips y. Nothing is clamped: a point in a bar maps
    // outside the design space, so callers that care ask isInViewport() first.
    return {(p.x - viewport.minX()) * sx, designSize_.height - (p.y - viewport.minY()) * sy};
}

Vec2 View::designToView(Vec2 p) const {
    if (designSize_.width <= 0 || designSize_.height <= 0) return {0, 0};
    const Rect viewport = getViewportRect();
    const float sx = viewport.size.width / designSize_.width;
    const float sy = viewport.size.height / designSize_.height;
    return {viewport.minX() + p.x * sx, viewport.minY() + (designSize_.height - p.y) * sy};
}

}  // namespace engine
