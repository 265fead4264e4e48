// SDL's software renderer drawing the director's scene into 32-bit pixels in memory: pixels
// of its own (the headless screenshots), or a buffer that someone else owns and hands over
// frame by frame (a phone's surface, locked for the frame). One renderer serves the screen's
// whole life, so the textures it made stay valid when the pixels move or change size; no
// copy of the pixels is kept beside the buffer drawn into.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SoftwareScreen {
public:
    // Pixels of its own, `size` big, in `format` (an SDL_PixelFormatEnum).
    SoftwareScreen(Size size, uint32_t format);
    // Pixels handed over later by attach(), in `format`.
    explicit SoftwareScreen(uint32_t format);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // False when SDL could not make the surface or the renderer (SDL_GetError says why).
    bool isReady() const { return sdlRenderer_ != nullptr; }
    SDL_Surface* surface() const { return surface_; }
    Renderer& renderer() { return *renderer_; }

    // Draws into `pixels` from now on: `width` × `height` pixels, `pitch` bytes a row.
    void attach(void* pixels, int width, int height, int pitch);
    // Draws the director's scene over the whole screen.
    void draw();

private:
    void makeRenderer();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
