#include "engine/runtime/View.h"

namespace engine {
namespace {
View::Factory& factory() {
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

Vec2 View::viewToDesign(Vec2 p) const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return {0, 0};
    const float sx = designSize_.width / frameSize_.width;
    const float sy = designSize_.height / frameSize_.height;
    return {p.x * sx, designSize_.height - p.y * sy};
}

Vec2 View::designToView(Vec2 p) const {
    if (designSize_.width <= 0 || designSize_.height <= 0) return {0, 0};
    const float sx = frameSize_.width / designSize_.width;
    const float sy = frameSize_.height / designSize_.height;
    return {p.x * sx, (designSize_.height - p.y) * sy};
}

}  // namespace engine
