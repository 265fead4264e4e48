/*
 * Drives the director by hand for runs without a window. Input is put in the director's queue,
 * runFrames() makes the ticks that take it, and screenshot() or dump() reads the state they left.
 * The director is a shared singleton that the constructor and the destructor both reset, so two of
 * these objects cannot be used side by side.
 */
#include "engine/platform/headless/HeadlessRuntime.h"

#include "engine/assets/ImageFile.h"
#include "engine/platform/headless/Dump.h"
#include "engine/runtime/Director.h"

#include <SDL.h>

namespace engine {

namespace {
// The director's fresh view, made before the screen that draws it.
Size resetDirector(Size viewSize) {
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(std::make_unique<View>("headless", viewSize));
    return viewSize;
}
}  // namespace

// The director is reset while the argument for screen_ is worked out, so its view exists before
// the screen is constructed.
HeadlessRuntime::HeadlessRuntime(Size viewSize) : screen_(resetDirector(viewSize), SDL_PIXELFORMAT_ARGB8888) {}

// The body runs before the members are destroyed, so screen_ still exists during the reset.
HeadlessRuntime::~HeadlessRuntime() {
    // Scenes hold textures made by this renderer: they go first.
    Director::getInstance()->reset();
}

void HeadlessRuntime::runFrames(int count) {
    Director* director = Director::getInstance();
    for (int i = 0; i < count; ++i) {
        // The step is the interval itself and no clock is read, so machine speed does not change
        // the game time a frame adds.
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

void HeadlessRuntime::render() { screen_.draw(); }

bool HeadlessRuntime::screenshot(const std::string& path, std::string* error) {
    if (!screen_.isReady()) {
        if (error) *error = "no software renderer: " + std::string(SDL_GetError());
        return false;
    }
    render();
    const std::string problem = savePngFile(screen_.surface(), path);
    // An empty string from the save means success; `error` may be null and is left untouched when
    // nothing fails.
    if (!problem.empty() && error) *error = "cannot write \"" + path + "\": " + problem;
    return problem.empty();
}

std::string HeadlessRuntime::dump() const {
    return dumpSceneGraph(Director::getInstance()->getRunningScene(), Director::getInstance()->getFrame());
}

}  // namespace engine
