// Delivers touches and keys to the listeners of the running scene.
#pragma once

#include "engine/runtime/EventListener.h"
#include "engine/runtime/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

class EventDispatcher {
public:
    // The listener lives as long as the node (or until removed).
    template <class L>
    L* addEventListenerWithSceneGraphPriority(std::unique_ptr<L> listener, Node* node) {
        L* raw = listener.get();
        addListener(std::unique_ptr<EventListener>(std::move(listener)), node);
        return raw;
    }
    void removeEventListener(EventListener* listener);
    void removeListenersForNode(Node* node);
    void removeAll();

    // The root whose draw order decides priority (the running scene).
    void setPriorityRoot(Node* root) { priorityRoot_ = root; }

    void touchBegan(int id, Vec2 viewPoint, Vec2 designPoint);
    void touchMoved(int id, Vec2 viewPoint, Vec2 designPoint);
    void touchEnded(int id, Vec2 viewPoint, Vec2 designPoint);
    void touchCancelled(int id, Vec2 viewPoint, Vec2 designPoint);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // Forgets every touch in progress (the scene they began in is gone).
    void resetTouches();

private:
    enum class Phase { Moved, Ended, Cancelled };

    void addListener(std::unique_ptr<EventListener> listener, Node* node);
    // Listeners of the given kind on running nodes, the top-drawn node's first.
    template <class L>
    std::vector<L*> listenersByPriority();
    void deliver(Phase phase, int id, Vec2 viewPoint, Vec2 designPoint);
    void releaseClaims(int id);
    using KeyHandler = std::function<void(KeyCode, Event*)>;
    void deliverKey(KeyCode key, KeyHandler EventListenerKeyboard::*handler);
    void markRemoved(EventListener& listener);
    void compact();

    // Each node also chains its own live listeners, so that a destroyed node's are found
    // without a scan.
    std::vector<std::unique_ptr<EventListener>> listeners_;
    // Listeners marked removed but still in listeners_.
    size_t removedCount_ = 0;
    std::map<int, Touch> touches_;
    Node* priorityRoot_ = nullptr;
    int dispatching_ = 0;
};

}  // namespace engine
