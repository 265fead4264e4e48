// Listeners for touches (one by one) and keys, registered with scene-graph priority:
// the listener of the node drawn on top is asked first.
#pragma once

#include "engine/scene/SceneArena.h"

#include <functional>
#include <set>

namespace engine {

class Node;
class Touch;

struct Event {};

enum class KeyCode {
    None,
    Back,  // Escape on the desktop, the back key on a phone
    Space,
    Enter,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Left,
    Right,
    Up,
    Down,  // the arrow keys
    Other,
};

class EventListener : public ArenaObject {
public:
    virtual ~EventListener() = default;
    Node* getNode() const { return node_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    EventListener* nextOfNode_ = nullptr;  // the node's next live listener
    bool enabled_ = true;
    bool removed_ = false;
};

class EventListenerTouchOneByOne final : public EventListener {
public:
    // Returns whether this listener claims the touch; a claimed touch's moves, end and
    // cancel come here.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing listener that claims a touch hides it from the listeners below.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::set<int> claimed_;
};

class EventListenerKeyboard final : public EventListener {
public:
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace engine
