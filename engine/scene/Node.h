// Node: the element of the scene graph.
//
// A parent owns its children. Positions are in the parent's space (design points, y up);
// the anchor is a fraction of the content size and defaults to the centre; rotation is in
// degrees, clockwise. Children draw in local z-order (ties: the later-added on top);
// the global z-order sorts the whole draw list. Opacity is not passed on to children
// unless a node asks for it.
//
// A node's actions and scheduled call-backs belong to it: they are removed when it is
// destroyed, and they only advance while the node is part of the running scene.
#pragma once

#include "engine/actions/OwnedAction.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/SceneArena.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class EventListener;
class Renderer;
class Texture;

class Node : public ArenaObject {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // --- tree -------------------------------------------------------------------------
    // Takes ownership and returns the child, so scenes can keep a non-owning pointer.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZOrder = 0) {
        T* raw = child.get();
        attachChild(std::unique_ptr<Node>(std::move(child)), localZOrder);
        return raw;
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, int localZOrder, int tag) {
        T* raw = addChild(std::move(child), localZOrder);
        if (raw) raw->setTag(tag);
        return raw;
    }
    // Detaches this node and hands it back; its actions and call-backs stay with it.
    std::unique_ptr<Node> removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    // Children in draw order (local z-order, then order of addition).
    const std::vector<std::unique_ptr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // This node or the first node of that name below it, depth first in draw order.
    Node* findByName(const std::string& name);

    // --- properties -------------------------------------------------------------------
    // Position, scale and rotation keep their value when given one that is not finite,
    // so no NaN or infinity from a broken computation ever reaches the drawing.
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }
    void setPosition(float x, float y) {
        if (std::isfinite(x) && std::isfinite(y)) position_ = {x, y};
    }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }

    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchor_; }

    virtual void setContentSize(Size size) { contentSize_ = size; }
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        if (!std::isfinite(scaleX) || !std::isfinite(scaleY)) return;
        scaleX_ = scaleX;
        scaleY_ = scaleY;
    }
    void setScaleX(float scale) { setScale(scale, scaleY_); }
    void setScaleY(float scale) { setScale(scaleX_, scale); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees) {
        if (std::isfinite(degrees)) rotation_ = degrees;
    }
    float getRotation() const { return rotation_; }

    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    void setColor(Color3B color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }

    // --- space ------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rectangle transformed into the parent's space (children not counted).
    Rect getBoundingBox() const;

    // --- actions ----------------------------------------------------------------------
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

    // --- scheduling -------------------------------------------------------------------
    // update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    // A call-back every `interval` seconds (0: every frame), for ever, catching up on
    // missed intervals. Scheduling the same key again changes the interval.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    // Removes the timers and the per-frame update.
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    // --- life -------------------------------------------------------------------------
    // True while the node is part of the running scene (or a scene in transition).
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Draws this node only (not its children) with the given node-to-design transform.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*transform*/, uint8_t /*opacity*/) {}
    // The picture the node draws, if any (so that it can be uploaded before it shows).
    virtual Texture* getDrawnTexture() const { return nullptr; }

private:
    friend class ActionManager;
    friend class EventDispatcher;

    void attachChild(std::unique_ptr<Node> child, int localZOrder);
    void destroyChildren();
    void prefetchNode() const;
    void prefetchOwned() const;
    void sortChildren() const;

    // What a frame's actions, leaving the stage and the tear-down read comes first: the
    // first cache line serves the frame and the stage, the first two the tear-down.
    mutable std::vector<std::unique_ptr<Node>> children_;
    // Owned by the node; stepped by the ActionManager.
    ArenaVector<OwnedAction> actions_;
    bool running_ = false;
    mutable bool childrenSorted_ = true;
    // The node's place in the ActionManager's target list (kNotRegistered: none).
    static constexpr size_t kNotRegistered = static_cast<size_t>(-1);
    size_t actionTargetSlot_ = kNotRegistered;
    // The node's live listeners, chained through them; kept by the EventDispatcher.
    EventListener* firstListener_ = nullptr;
    Node* parent_ = nullptr;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool visible_ = true;
    int tag_ = -1;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
};

}  // namespace engine
