// Draws textured quads, triangles and filled rectangles given in design space onto an
// SDL renderer (a window's GPU renderer or a software renderer over a surface). The
// design space is stretched over its viewport (the whole output unless set) and its y
// axis points up; nothing is drawn outside the viewport but the bars' colour.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SoftwareBlitter.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

struct Vertex {
    Vec2 position;  // design space
    Color4B color;
    Vec2 texCoord;  // 0..1, y down
};

class Renderer {
public:
    // `target`: the surface a software renderer draws on, when known (blended fills are
    // then done straight on its pixels).
    Renderer(SDL_Renderer* renderer, Size designSize, Size outputPixels, SDL_Surface* target = nullptr);

    SDL_Renderer* sdl() const { return renderer_; }
    void setOutputSize(Size pixels);
    // Called after each present: what can wait until a frame is shown is made then (the
    // blitter's scratch at the output's size, fresh memory that costs a millisecond).
    void framePresented();
    void setDesignSize(Size design);
    Size getOutputSize() const { return output_; }
    // The output pixels the design space fills, and the colour of the bars around them;
    // nullopt: the whole output.
    void setViewport(std::optional<Rect> pixels, Color3B barColor = colors::black);

    // Fills the bars with their colour and the viewport with `color`.
    void clear(Color4B color);

    // Draws the `source` rectangle of the texture (texture pixels, y down) on the quad
    // (0, 0)-(quad) of a node whose node-to-design transform is given.
    void drawTexture(Texture& texture, const Rect& source, Size quad, const AffineTransform& toDesign, uint8_t opacity,
                     Color3B tint, BlendMode blend);
    // Triangles in design space; with a texture, the vertices' texCoords address it.
    void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       BlendMode blend);
    void fillRect(const Rect& design, Color4B color);

    // Limits drawing to a design-space rectangle within the viewport; nullopt: the viewport.
    void setClip(std::optional<Rect> design);

private:
    AffineTransform projection_;
    SDL_Renderer* renderer_;
    Size design_;
    Size output_;
    std::optional<Rect> viewport_;
    Color3B barColor_;
    std::vector<SDL_Vertex> scratch_;
    // The software renderer blends turned and scaled pictures far faster through the blitter.
    bool software_;
    SoftwareBlitter blitter_;
    bool scratchPending_ = false;
    SDL_Surface* target_;

    void updateProjection();
    // Triangles in output pixels; quads (four vertices, two triangles) that are turned go
    // through the blitter on the software renderer.
    void renderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, SDL_BlendMode blend);
    // Whether output pixels within the bounds of these points can be drawn (inside the
    // output and the clip): a picture drawn nowhere need not wait for its pixels.
    bool reaches(const Vec2* corners, int count) const;
    std::optional<SDL_Rect> clip_;
    // The output pixels drawing may change: the clip, or the whole output.
    SDL_Rect drawArea() const;
    Rect viewportPixels() const;
    void clipTo(const Rect& pixels);
};

}  // namespace engine
