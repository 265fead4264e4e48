// The game's window: a resizable SDL window, a GPU renderer where there is one (SDL's
// software renderer otherwise) and the engine renderer that draws the design space as the
// director's view fits it: stretched over the whole window, or letterboxed between bars.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/View.h"

#include <SDL_render.h>
#include <SDL_video.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SdlWindow {
public:
    // Applies `attrs` as SDL_GL attributes first. Null, after one error line, when neither
    // the window nor any renderer can be made. The video subsystem must be initialised.
    static std::unique_ptr<SdlWindow> create(const std::string& title, Size size, const GLContextAttrs& attrs);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }
    Renderer& renderer() { return *renderer_; }

    // Window points: the space of mouse events and of the view's frame.
    Size pointSize() const;
    // The renderer's drawable pixels (more than the points on a high-density screen).
    Size pixelSize() const;
    bool hasVsync() const { return vsync_; }
    bool isAccelerated() const { return accelerated_; }
    const char* rendererName() const { return rendererName_; }

    // Full screen at the desktop's resolution (no mode change), or back to the window.
    // False, after one error line, when the window system refuses.
    bool setFullscreen(bool fullscreen);
    bool isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

    // Shows the PNG picture in `pngBytes` as the window's icon (title bar, task switcher).
    // False, after one error line, when it cannot be decoded.
    bool setIcon(std::string_view pngBytes);

    // After a resize: the engine renderer draws onto the new drawable size.
    void syncOutputSize() { renderer_->setOutputSize(pixelSize()); }
    void present() {
        SDL_RenderPresent(sdlRenderer_);
        renderer_->framePresented();
    }

    // After a resize: the director's view takes the window's new size and the renderer
    // its new drawable size.
    void fitDirectorView();
    // Draws the director's scene as its view fits it and shows it.
    void drawDirectorScene();

private:
    void fitRendererTo(const View& view);

    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<Renderer> renderer_;
    bool vsync_ = false;
    bool accelerated_ = false;
    const char* rendererName_ = "";
};

}  // namespace engine
