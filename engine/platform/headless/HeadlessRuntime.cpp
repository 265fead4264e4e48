#include "engine/platform/headless/HeadlessRuntime.h"

#include "engine/platform/headless/Dump.h"
#include "engine/runtime/Director.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

HeadlessRuntime::HeadlessRuntime(Size viewSize) {
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(std::make_unique<View>("headless", viewSize));
    const int w = static_cast<int>(viewSize.width), h = static_cast<int>(viewSize.height);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, director->getVisibleSize(), viewSize);
}

HeadlessRuntime::~HeadlessRuntime() {
    // Scenes hold textures made by this renderer: they go first.
    Director::getInstance()->reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessRuntime::runFrames(int count) {
    Director* director = Director::getInstance();
    for (int i = 0; i < count; ++i) {
        director->mainLoop(director->getAnimationInterval());
        if (frameObserver_) frameObserver_();
    }
}

void HeadlessRuntime::queueTouch(int type, Vec2 design, int id) {
    Director* director = Director::getInstance();
    const View* view = director->getOpenGLView();
    const Vec2 viewPoint = view ? view->designToView(design) : design;
    director->queueInput({static_cast<InputEvent::Type>(type), id, viewPoint});
}

void HeadlessRuntime::touchBegan(Vec2 design, int id) { queueTouch(int(InputEvent::Type::TouchBegan), design, id); }
void HeadlessRuntime::touchMoved(Vec2 design, int id) { queueTouch(int(InputEvent::Type::TouchMoved), design, id); }
void HeadlessRuntime::touchEnded(Vec2 design, int id) { queueTouch(int(InputEvent::Type::TouchEnded), design, id); }
void HeadlessRuntime::touchCancelled(Vec2 design, int id) {
    queueTouch(int(InputEvent::Type::TouchCancelled), design, id);
}

void HeadlessRuntime::keyPressed(KeyCode key) {
    Director::getInstance()->queueInput({InputEvent::Type::KeyPressed, 0, {}, key});
}

void HeadlessRuntime::keyReleased(KeyCode key) {
    Director::getInstance()->queueInput({InputEvent::Type::KeyReleased, 0, {}, key});
}

void HeadlessRuntime::render() {
    if (!sdlRenderer_) return;
    Director::getInstance()->drawScene(*renderer_);
    SDL_RenderPresent(sdlRenderer_);
}

bool HeadlessRuntime::screenshot(const std::string& path, std::string* error) {
    if (!sdlRenderer_) {
        if (error) *error = "no software renderer: " + std::string(SDL_GetError());
        return false;
    }
    render();
    SDL_ClearError();
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        if (error) *error = "cannot write \"" + path + "\": " + SDL_GetError();
        return false;
    }
    return true;
}

std::string HeadlessRuntime::dump() const {
    return dumpSceneGraph(Director::getInstance()->getRunningScene(), Director::getInstance()->getFrame());
}

}  // namespace engine
