#include "engine/platform/headless/SoftwareScreen.h"

#include "engine/runtime/Director.h"

#include <SDL.h>

namespace engine {

SoftwareScreen::SoftwareScreen(Size size, uint32_t format) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32, format);
    makeRenderer();
}

SoftwareScreen::SoftwareScreen(uint32_t format) {
    // A 1 × 1 placeholder until the first buffer comes; attach() points the surface elsewhere.
    static uint32_t placeholder = 0;
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(&placeholder, 1, 1, 32, 4, format);
    makeRenderer();
}

SoftwareScreen::~SoftwareScreen() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareScreen::makeRenderer() {
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    const Size output = surface_ ? Size{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : Size{};
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, Director::getInstance()->getVisibleSize(), output, surface_);
}

void SoftwareScreen::attach(void* pixels, int width, int height, int pitch) {
    if (!surface_) return;
    // The software renderer draws through the surface it was made with and reads its
    // pixels, pitch and size at each draw: pointing them at the new buffer is enough.
    surface_->pixels = pixels;
    surface_->pitch = pitch;
    if (surface_->w == width && surface_->h == height) return;
    surface_->w = width;
    surface_->h = height;
    SDL_SetClipRect(surface_, nullptr);
    if (sdlRenderer_) SDL_RenderSetViewport(sdlRenderer_, nullptr);
    renderer_->setOutputSize({static_cast<float>(width), static_cast<float>(height)});
}

void SoftwareScreen::draw() {
    if (!sdlRenderer_) return;
    Director* director = Director::getInstance();
    renderer_->setDesignSize(director->getVisibleSize());
    director->drawScene(*renderer_);
    SDL_RenderPresent(sdlRenderer_);
    renderer_->framePresented();
}

}  // namespace engine
