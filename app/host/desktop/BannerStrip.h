// The placeholder banner advertisement: a strip along the bottom of the screen while it
// is shown. Touches that begin on it are its own (the host keeps them from the scene).
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

#include <memory>

namespace desktop {

class BannerStrip {
public:
    // Thin, so that the rooms' buttons near the bottom edge stay within reach.
    static constexpr engine::Rect kArea{0, 0, 960, 40};

    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    // Whether a touch at this design point lands on the shown banner.
    bool covers(engine::Vec2 designPoint) const { return shown_ && kArea.containsPoint(designPoint); }

    void draw(engine::Renderer& renderer);

private:
    bool shown_ = false;
    std::unique_ptr<engine::Label> badge_;
    std::unique_ptr<engine::Label> text_;
};

}  // namespace desktop
