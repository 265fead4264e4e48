// The view: the surface the game is drawn on (a window, or an off-screen surface) and
// the design resolution that maps it to the game's fixed design space.
//
// Under the exact-fit policy the design space is stretched independently in x and y to
// cover the whole frame. Under the letterbox policy it is scaled uniformly to the largest
// size that fits and centred: the rest of the frame is bars of the bar colour, where no
// touch reaches the game. Either way the whole design space shows: the visible size is the
// design size and the visible origin is (0, 0). View points are y down from the top left;
// design points y up from the bottom left.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class ResolutionPolicy { ExactFit, Letterbox };

// Drawing-surface attributes asked of the platform before the surface is made.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class View {
public:
    View(std::string name, Size frameSize);
    virtual ~View() = default;

    // Creates the platform's view (a window on the desktop) through the factory that the
    // runtime installed; without a factory, an off-screen view of the default frame size.
    static std::unique_ptr<View> create(const std::string& name);
    using Factory = std::function<std::unique_ptr<View>(const std::string& name)>;
    static void setFactory(Factory factory);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getName() const { return name_; }

    void setFrameSize(Size size) { frameSize_ = size; }
    Size getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }

    // The part of the frame the design space is drawn on, in view points: the whole frame
    // under exact fit, the centred picture between the bars under letterbox.
    Rect getViewportRect() const;
    // False for a point in a bar or beyond the picture (letterbox only).
    bool isInViewport(Vec2 viewPoint) const;

    // What the bars are filled with; the game's own colour, not black.
    void setBarColor(Color3B color) { barColor_ = color; }
    Color3B getBarColor() const { return barColor_; }

    Vec2 viewToDesign(Vec2 viewPoint) const;
    Vec2 designToView(Vec2 designPoint) const;

private:
    std::string name_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    Color3B barColor_ = colors::black;
};

}  // namespace engine
