// A decoded picture. The pixels are uploaded to the renderer on first use.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class BlendMode { Normal, Additive };

class Texture {
public:
    // Takes ownership of the surface (any pixel format).
    static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Every pixel fully opaque: such pictures are drawn without blending, which is far
    // cheaper for large backgrounds.
    bool isOpaque() const { return opaque_; }

    // The renderer's texture, or null if it cannot be made. A texture belongs to the
    // first renderer that uses it.
    SDL_Texture* forRenderer(SDL_Renderer* renderer);

private:
    Texture(SDL_Surface* surface, int width, int height, bool opaque);

    SDL_Surface* surface_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_, height_;
    bool opaque_;
};

}  // namespace engine
