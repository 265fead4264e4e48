/*
 * Opens an SDL window with the first renderer that works and keeps the engine's renderer matched
 * to it. The factory finishes the SDL window and renderer before it constructs the object, so a
 * live object holds both. Two units meet here: the director's view is measured in window points,
 * the drawing in output pixels, and the viewport is scaled from one to the other before each draw.
 * A resize must be passed on before the next draw, or the view and the projection keep the old
 * size.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include "engine/assets/ImageFile.h"
#include "engine/core/Log.h"
#include "engine/runtime/Director.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

// Tried in order: the first renderer that can be made is used.
constexpr Uint32 kRendererChoices[] = {
    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
    SDL_RENDERER_ACCELERATED,
    SDL_RENDERER_SOFTWARE,
};

// SDL reads these attributes while it creates the window and its GL context, so setting them later
// would not change a window that is already open.
void applyGLAttributes(const GLContextAttrs& attrs) {
    const std::pair<SDL_GLattr, int> values[] = {
        {SDL_GL_RED_SIZE, attrs.redBits},     {SDL_GL_GREEN_SIZE, attrs.greenBits},
        {SDL_GL_BLUE_SIZE, attrs.blueBits},   {SDL_GL_ALPHA_SIZE, attrs.alphaBits},
        {SDL_GL_DEPTH_SIZE, attrs.depthBits}, {SDL_GL_STENCIL_SIZE, attrs.stencilBits},
    };
    for (const auto& [attribute, value] : values) SDL_GL_SetAttribute(attribute, value);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    // Index -1 lets SDL pick the first driver that supports the flags. Where vsync is refused, for
    // example, the second entry still gives an accelerated renderer.
    for (Uint32 flags : kRendererChoices)
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return nullptr;
}

Size sizeOf(int w, int h) { return {static_cast<float>(w), static_cast<float>(h)}; }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, Size size, const GLContextAttrs& attrs) {
    applyGLAttributes(attrs);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window) {
        logError("cannot open the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = createRenderer(window);
    if (!renderer) {
        // The error text is logged before the window is destroyed, as later SDL calls may replace
        // it. No object owns the window yet, so it is destroyed by hand.
        logError("cannot draw in the window: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

bool SdlWindow::setIcon(std::string_view pngBytes) {
    auto icon = decodeImageBytes(std::string(pngBytes));
    if (auto* error = std::get_if<ImageError>(&icon)) {
        logError("cannot set the window's icon: %s", error->reason.c_str());
        return false;
    }
    SDL_SetWindowIcon(window_, std::get<SDL_Surface*>(icon));
    // SDL keeps its own copy of the icon, so the decoded surface is freed here.
    SDL_FreeSurface(std::get<SDL_Surface*>(icon));
    return true;
}

// If the query fails, the defaults stay: no vsync, not accelerated, an empty name.
SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), sdlRenderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        rendererName_ = info.name;
    }
    renderer_ = std::make_unique<Renderer>(renderer, pointSize(), pixelSize());
}

SdlWindow::~SdlWindow() {
    // The engine's renderer draws through the SDL renderer, which in turn draws into the window,
    // so they go in reverse order of creation.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
}

bool SdlWindow::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logError("cannot %s full screen: %s", fullscreen ? "go" : "leave", SDL_GetError());
        return false;
    }
    return true;
}

Size SdlWindow::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return sizeOf(w, h);
}

Size SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    // Falling back to points makes the point-to-pixel scale 1.
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0) return pointSize();
    return sizeOf(w, h);
}

void SdlWindow::fitRendererTo(const View& view) {
    if (view.getResolutionPolicy() == ResolutionPolicy::ExactFit) {
        renderer_->setViewport(std::nullopt);
        return;
    }
    // The view's rectangle is in window points; the renderer draws in pixels.
    const Size points = pointSize(), pixels = pixelSize();
    // A window of 960 points with 1920 pixels gives kx = 2, so a view rectangle at x 100, 760
    // wide, becomes 200 and 1520. A window of zero size gives 1 instead of a division by zero.
    const float kx = points.width > 0 ? pixels.width / points.width : 1;
    const float ky = points.height > 0 ? pixels.height / points.height : 1;
    const Rect viewport = view.getViewportRect();
    const Color3B bars = view.getBarColor();
    renderer_->setViewport(
        Rect(viewport.minX() * kx, viewport.minY() * ky, viewport.size.width * kx, viewport.size.height * ky), bars);
}

void SdlWindow::fitDirectorView() {
    if (View* view = Director::getInstance()->getOpenGLView()) view->setFrameSize(pointSize());
    syncOutputSize();
}

void SdlWindow::drawDirectorScene() {
    Director* director = Director::getInstance();
    // Read again on each draw, so a design size or policy changed between frames takes effect
    // without a resize.
    renderer_->setDesignSize(director->getVisibleSize());
    if (const View* view = director->getOpenGLView()) fitRendererTo(*view);
    director->drawScene(*renderer_);
    present();
}

}  // namespace engine
