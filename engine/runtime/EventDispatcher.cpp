#include "engine/runtime/EventDispatcher.h"

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

void EventDispatcher::addListener(std::unique_ptr<EventListener> listener, Node* node) {
    if (!listener || !node) return;
    listener->node_ = node;
    // Appended, so that the chain keeps the order the node's listeners were added in.
    EventListener** end = &node->firstListener_;
    while (*end) end = &(*end)->nextOfNode_;
    *end = listener.get();
    listeners_.push_back(std::move(listener));
}

void EventDispatcher::markRemoved(EventListener& listener) {
    if (listener.removed_) return;
    listener.removed_ = true;
    ++removedCount_;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (auto& l : listeners_)
        if (l.get() == listener && !l->removed_) {
            markRemoved(*l);
            EventListener** link = &l->node_->firstListener_;
            while (*link != listener) link = &(*link)->nextOfNode_;
            *link = listener->nextOfNode_;
        }
    compact();
}

// Only the node's own listeners are looked at; the list is closed up once half of it is
// removed, so destroying a scene stays linear in its listeners.
void EventDispatcher::removeListenersForNode(Node* node) {
    if (!node->firstListener_) return;
    for (EventListener* listener = node->firstListener_; listener; listener = listener->nextOfNode_)
        markRemoved(*listener);
    node->firstListener_ = nullptr;
    if (removedCount_ * 2 > listeners_.size()) compact();
}

void EventDispatcher::removeAll() {
    for (auto& l : listeners_) {
        if (!l->removed_) l->node_->firstListener_ = nullptr;
        markRemoved(*l);
    }
    touches_.clear();
    compact();
}

void EventDispatcher::resetTouches() {
    touches_.clear();
    for (auto& l : listeners_)
        if (auto* t = dynamic_cast<EventListenerTouchOneByOne*>(l.get())) t->claimed_.clear();
}

void EventDispatcher::compact() {
    // A listener may be removed from inside one of its own call-backs: keep it until the
    // outermost dispatch is over.
    if (dispatching_ > 0 || removedCount_ == 0) return;
    std::erase_if(listeners_, [](const auto& l) { return l->removed_; });
    removedCount_ = 0;
}

template <class L>
std::vector<L*> EventDispatcher::listenersByPriority() {
    std::vector<DrawItem> order;
    collectDrawOrder(priorityRoot_, AffineTransform::identity(), HiddenNodes::Include, order);
    std::unordered_map<const Node*, size_t> rank;
    for (size_t i = 0; i < order.size(); ++i) rank[order[i].node] = i;

    std::vector<std::pair<size_t, L*>> ranked;
    for (auto& l : listeners_) {
        auto* typed = dynamic_cast<L*>(l.get());
        if (!typed || typed->removed_ || !typed->enabled_ || !typed->node_->isRunning()) continue;
        auto it = rank.find(typed->node_);
        if (it != rank.end()) ranked.emplace_back(it->second, typed);
    }
    // Drawn last is asked first; listeners of one node keep the order they were added in.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<L*> result;
    result.reserve(ranked.size());
    for (auto& entry : ranked) result.push_back(entry.second);
    return result;
}

void EventDispatcher::releaseClaims(int id) {
    for (auto& l : listeners_)
        if (auto* t = dynamic_cast<EventListenerTouchOneByOne*>(l.get())) t->claimed_.erase(id);
}

void EventDispatcher::touchBegan(int id, Vec2 viewPoint, Vec2 designPoint) {
    // A touch still in progress under this id lost its end on the way: it is cancelled
    // where it was last seen, so that the new touch starts unclaimed.
    if (auto previous = touches_.find(id); previous != touches_.end()) {
        const Touch lost = previous->second;
        deliver(Phase::Cancelled, id, lost.getLocationInView(), lost.getLocation());
    }
    auto [it, inserted] = touches_.emplace(id, Touch(id, viewPoint, designPoint));
    Touch& touch = it->second;
    Event event;
    ++dispatching_;
    for (EventListenerTouchOneByOne* listener : listenersByPriority<EventListenerTouchOneByOne>()) {
        if (listener->removed_ || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(&touch, &event)) continue;
        listener->claimed_.insert(id);
        if (listener->swallow_) break;
    }
    --dispatching_;
    compact();
}

void EventDispatcher::touchMoved(int id, Vec2 viewPoint, Vec2 designPoint) {
    deliver(Phase::Moved, id, viewPoint, designPoint);
}

void EventDispatcher::touchEnded(int id, Vec2 viewPoint, Vec2 designPoint) {
    deliver(Phase::Ended, id, viewPoint, designPoint);
}

void EventDispatcher::touchCancelled(int id, Vec2 viewPoint, Vec2 designPoint) {
    deliver(Phase::Cancelled, id, viewPoint, designPoint);
}

void EventDispatcher::deliver(Phase phase, int id, Vec2 viewPoint, Vec2 designPoint) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;  // a touch that began elsewhere (or before a scene change)
    Touch touch = it->second;
    touch.moveTo(viewPoint, designPoint);
    it->second = touch;
    Event event;
    ++dispatching_;
    for (EventListenerTouchOneByOne* listener : listenersByPriority<EventListenerTouchOneByOne>()) {
        if (listener->removed_ || !listener->claimed_.count(id)) continue;
        auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                        : phase == Phase::Ended ? listener->onTouchEnded
                                                : listener->onTouchCancelled;
        if (handler) handler(&touch, &event);
    }
    --dispatching_;
    if (phase != Phase::Moved) {
        // Every claim ends with the touch, also those of listeners that were disabled or
        // off the stage meanwhile and so did not hear the end.
        releaseClaims(id);
        touches_.erase(id);
    }
    compact();
}

void EventDispatcher::keyPressed(KeyCode key) { deliverKey(key, &EventListenerKeyboard::onKeyPressed); }

void EventDispatcher::keyReleased(KeyCode key) { deliverKey(key, &EventListenerKeyboard::onKeyReleased); }

void EventDispatcher::deliverKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler) {
    Event event;
    ++dispatching_;
    for (EventListenerKeyboard* listener : listenersByPriority<EventListenerKeyboard>())
        if (!listener->removed_ && listener->*handler) (listener->*handler)(key, &event);
    --dispatching_;
    compact();
}

}  // namespace engine
