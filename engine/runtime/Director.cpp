/*
 * Advances the game one frame at a time, with one scene running and at most one more waiting.
 * mainLoop swaps in the waiting scene, hands out queued input, ticks timers, actions and overlays,
 * then closes a finished transition; drawScene, called separately, paints the result. A transition
 * is itself a scene held in running_, and it holds the scenes it joins until it is finished. Input
 * passes the bar check, then the overlays from the top down, then the event dispatcher, whose
 * priority root has to follow running_ at every change.
 */
#include "engine/runtime/Director.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
void drawTree(Renderer& renderer, Scene& scene) {
    std::vector<DrawItem> items;
    collectDrawOrder(&scene, AffineTransform::identity(), HiddenNodes::Skip, items);
    for (const DrawItem& item : items) item.node->draw(renderer, item.transform, item.opacity);
}
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main() must still find their managers.
    static Director* director = new Director();
    return director;
}

void Director::setOpenGLView(std::unique_ptr<View> view) { view_ = std::move(view); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size(960, 640); }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(0, 0); }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (view_) return view_->viewToDesign(viewPoint);
    // Without a view only y is flipped: with the fallback height of 640, view y 100 becomes design
    // y 540.
    return {viewPoint.x, getVisibleSize().height - viewPoint.y};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) {
        logError("no scene to run");
        return;
    }
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    enterRunning(std::move(scene));
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    const auto* transition = dynamic_cast<const TransitionScene*>(scene.get());
    if (!scene || (transition && !transition->getInScene())) {
        logError("cannot replace the scene: the new scene could not be built");
        return;
    }
    pending_ = std::move(scene);
}

bool Director::isTransitionRunning() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

// running_ must be empty here, as the assignment would destroy a scene that was never told to
// exit. The scene and the priority root are in place before onEnter, so code run there already
// finds the new scene running. A transition is not traced as a scene; finishTransition traces the
// one it leads to.
void Director::enterRunning(std::unique_ptr<Scene> scene) {
    running_ = std::move(scene);
    eventDispatcher_.setPriorityRoot(running_.get());
    running_->onEnter();
    if (!isTransitionRunning()) trace::event("scene", running_->getName());
}

void Director::endRunning() {
    if (!running_) return;
    if (running_->isRunning()) running_->onExit();
    eventDispatcher_.setPriorityRoot(nullptr);
    // A finger still down is forgotten here, so its later moves and end find no touch and reach
    // none of the next scene's listeners.
    eventDispatcher_.resetTouches();
    running_.reset();
}

void Director::applyPendingScene() {
    if (!pending_) return;
    std::unique_ptr<Scene> next = std::move(pending_);
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        trace::event("transition", std::string(transition->getKind()) + " " + formatNumber(transition->getDuration()) +
                                       " " + transition->getName());
        if (isTransitionRunning()) endRunning();  // a new replace cuts a running transition short
        // Null after a transition was cut short, because endRunning has emptied running_;
        // otherwise the old scene moves into the transition without an onExit from here.
        std::unique_ptr<Scene> outgoing = std::move(running_);
        eventDispatcher_.setPriorityRoot(nullptr);
        eventDispatcher_.resetTouches();
        transition->begin(std::move(outgoing));
        enterRunning(std::move(next));
        return;
    }
    trace::event("transition", "none 0 " + next->getName());
    endRunning();
    enterRunning(std::move(next));
    // Comes after the new scene has entered, so pictures it shares with the old one stay in the
    // cache instead of being decoded again.
    textureCache_.removeUnused();
}

void Director::finishTransition() {
    auto* transition = dynamic_cast<TransitionScene*>(running_.get());
    if (!transition || !transition->isFinished()) return;
    std::unique_ptr<Scene> incoming = transition->finish();
    // The incoming scene is already running; hand it over without leaving and re-entering.
    running_->onExit();
    // The old transition stays alive in finished until the priority root points at the incoming
    // scene, so the dispatcher never holds a destroyed root.
    std::unique_ptr<Scene> finished = std::move(running_);
    running_ = std::move(incoming);
    eventDispatcher_.setPriorityRoot(running_.get());
    finished.reset();
    if (running_) {
        if (!running_->isRunning()) running_->onEnter();
        trace::event("scene", running_->getName());
    }
    // The outgoing scene is gone: what only it used is decoded again if ever needed.
    textureCache_.removeUnused();
}

void Director::addOverlay(Overlay* overlay, int order) {
    if (!overlay) return;
    for (const OverlaySlot& slot : overlays_)
        if (slot.overlay == overlay) return;
    // The new entry goes behind those of the same or a lower order: among orders 100, 200 and 300,
    // another 200 lands at index 2, above the older 200.
    auto at = overlays_.begin();
    while (at != overlays_.end() && at->order <= order) ++at;
    overlays_.insert(at, {overlay, order});
}

void Director::removeOverlay(Overlay* overlay) {
    std::erase_if(overlays_, [overlay](const OverlaySlot& slot) { return slot.overlay == overlay; });
}

bool Director::isBarTouch(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::TouchBegan:
            if (view_ && !view_->isInViewport(event.viewPoint)) {
                barTouches_.insert(event.touchId);
                return true;
            }
            // Clears an id left over from a bar touch whose end never arrived; otherwise the moves
            // of this new touch would be swallowed.
            barTouches_.erase(event.touchId);
            return false;
        case InputEvent::Type::TouchMoved: return barTouches_.count(event.touchId) > 0;
        case InputEvent::Type::TouchEnded:
        case InputEvent::Type::TouchCancelled: return barTouches_.erase(event.touchId) > 0;
        default: return false;
    }
}

void Director::dispatch(const InputEvent& event) {
    // A touch that begins in a bar reaches nothing, to its end; one that began on the
    // picture is followed into the bars.
    if (!isBarTouch(event)) passInputOn(nullptr, event);
}

void Director::passInputOn(const Overlay* from, const InputEvent& event) {
    const Vec2 design = convertToGL(event.viewPoint);
    for (size_t i = overlays_.size(); i-- > 0;) {
        if (overlays_[i].overlay == from) continue;
        if (overlays_[i].overlay->handleInput(event, design)) return;
        // With three overlays, if the one at index 2 removes itself, i stays 2 and the next pass
        // looks at index 1.
        i = std::min(i, overlays_.size());  // an overlay may have removed itself
    }
    dispatchToScene(event, design);
}

// A touch that begins during a transition stays unheard afterwards as well, since the dispatcher
// ignores moves and ends of an id whose beginning it did not get.
void Director::dispatchToScene(const InputEvent& event, Vec2 design) {
    // While a transition runs, neither scene hears anything.
    if (isTransitionRunning()) return;
    switch (event.type) {
        case InputEvent::Type::TouchBegan: eventDispatcher_.touchBegan(event.touchId, event.viewPoint, design); break;
        case InputEvent::Type::TouchMoved: eventDispatcher_.touchMoved(event.touchId, event.viewPoint, design); break;
        case InputEvent::Type::TouchEnded: eventDispatcher_.touchEnded(event.touchId, event.viewPoint, design); break;
        case InputEvent::Type::TouchCancelled:
            eventDispatcher_.touchCancelled(event.touchId, event.viewPoint, design);
            break;
        case InputEvent::Type::KeyPressed: eventDispatcher_.keyPressed(event.key); break;
        case InputEvent::Type::KeyReleased: eventDispatcher_.keyReleased(event.key); break;
    }
}

void Director::queueInput(const InputEvent& event) {
    if (!animating_ && event.type != InputEvent::Type::TouchCancelled) return;
    const bool touch = event.type != InputEvent::Type::KeyPressed && event.type != InputEvent::Type::KeyReleased;
    const auto usable = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxInputCoordinate; };
    if (touch && !(usable(event.viewPoint.x) && usable(event.viewPoint.y))) {
        logError("touch dropped: (%s, %s) is not a point of the view", formatNumber(event.viewPoint.x).c_str(),
                 formatNumber(event.viewPoint.y).c_str());
        return;
    }
    input_.push_back(event);
}

void Director::deliverInput() {
    std::vector<InputEvent> events;
    // Swapped out first, so that an event queued by a handler waits for the next frame and the
    // vector being walked does not change.
    events.swap(input_);
    for (const InputEvent& event : events) dispatch(event);
}

void Director::mainLoop(float dt) {
    ++frame_;
    trace::setFrame(frame_);
    textureCache_.nextFrame();
    // While stopped, a waiting scene keeps waiting and no time passes for timers, actions or
    // overlays, yet the frame number still advances.
    if (!animating_) {
        deliverInput();
        return;
    }
    applyPendingScene();
    deliverInput();
    scheduler_.tick(dt);
    actionManager_.tick(dt);
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i].overlay->update(dt);
    finishTransition();
}

void Director::drawScene(Renderer& renderer) {
    renderer.clear({0, 0, 0, 255});
    if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
        transition->prepareInScene(renderer);
        transition->drawScenes(renderer, drawTree);
    } else if (running_)
        drawTree(renderer, *running_);
    // A transition still waiting for its frame already gets to prepare its incoming scene, after
    // the current one is drawn.
    if (auto* next = dynamic_cast<TransitionScene*>(pending_.get())) next->prepareInScene(renderer);
    for (const OverlaySlot& slot : overlays_) slot.overlay->draw(renderer);
}

void Director::reset() {
    pending_.reset();
    // The scene ends first, while the timers, actions, listeners and view that its onExit may
    // reach are still in place.
    endRunning();
    input_.clear();
    overlays_.clear();
    barTouches_.clear();
    scheduler_.unscheduleAll();
    actionManager_.removeAll();
    eventDispatcher_.removeAll();
    textureCache_.removeAll();
    view_.reset();
    animating_ = true;
    animationInterval_ = 1.0f / 60;
    frame_ = 0;
    trace::setFrame(0);
}

}  // namespace engine
