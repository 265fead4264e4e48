/*
 * Keeps the scene tree, in which a parent owns its children and each child points back up. Adding
 * a child or changing its z-order only marks the parent's list as unsorted; the sort waits until
 * draw order is asked for or the parent enters the stage. Entering runs from parent to children
 * and leaving from children to parent, and running_ decides whether a new child enters at once.
 * Actions, timers and listeners go through the Director's managers, and the destructor takes the
 * node out of each.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// How many children ahead a walk over a layer asks for a child's memory (see destroyChildren).
constexpr size_t kNodesAhead = 8;
constexpr size_t kCacheLine = 64;

void prefetch(const void* object, size_t bytes) {
    const auto* first = static_cast<const char*>(object);
    for (size_t line = 0; line < bytes; line += kCacheLine) __builtin_prefetch(first + line);
}
}  // namespace

Node::Node() : orderOfArrival_(nextOrderOfArrival()) {}

Node::~Node() {
    // Children go first, so that their actions and timers are gone before ours.
    destroyChildren();
    Director& director = *Director::getInstance();
    director.getActionManager().removeTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeListenersForNode(this);
}

// A child's tear-down reads the node, its list of actions and its listeners, which in a
// large layer lie in memory no cache holds any more. They are asked for some children
// ahead, in two stages (the list and listeners are found through the node), so that the
// tear-down does not wait on memory at every child.
void Node::destroyChildren() {
    // At i = 10 the node of child 18 and the lists of child 14 are asked for; child 14 itself was
    // asked for at i = 6, so reading its list pointers should no longer wait.
    constexpr size_t kListsAhead = kNodesAhead / 2;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (i + kNodesAhead < children_.size()) children_[i + kNodesAhead]->prefetchNode();
        if (i + kListsAhead < children_.size()) children_[i + kListsAhead]->prefetchOwned();
        children_[i].reset();
    }
    children_.clear();
}

void Node::prefetchNode() const { prefetch(this, sizeof(Node)); }

// The first listener is asked for whole, as large as the largest kind.
void Node::prefetchOwned() const {
    prefetch(actions_.data(), actions_.size() * sizeof(OwnedAction));
    if (firstListener_) prefetch(firstListener_, sizeof(EventListenerTouchOneByOne));
}

void Node::attachChild(std::unique_ptr<Node> child, int localZOrder) {
    if (!child) return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->localZOrder_ = localZOrder;
    // A fresh number puts a node that is added again on top of siblings with the same z-order,
    // whatever its age.
    raw->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(std::move(child));
    childrenSorted_ = false;
    // Comes last, because onEnter may look at the parent or add children. Under a parent that is
    // not running, the child enters with the parent's own onEnter instead.
    if (running_) raw->onEnter();
}

std::unique_ptr<Node> Node::removeFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership leaves the vector before the slot is erased, so the node survives; a caller that
    // drops the returned pointer destroys it. Erasing keeps the order of the others, so no new
    // sort is needed.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    if (running_) onExit();
    parent_ = nullptr;
    return self;
}

void Node::removeAllChildren() {
    // The running children leave before the first one is destroyed, so that each onExit still
    // finds its siblings alive.
    for (auto& child : children_)
        if (child->running_) child->onExit();
    children_.clear();
}

void Node::sortChildren() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        // For example, z 0 with arrival 5, z 0 with arrival 9 and z -1 with arrival 12 sort as 12,
        // 5, 9.
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

const std::vector<std::unique_ptr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only, in stored order. Tags start as -1, so asking for -1 finds an
    // untagged child.
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Node* Node::findByName(const std::string& name) {
    if (name_ == name) return this;
    for (const auto& child : getChildren())
        if (Node* hit = child->findByName(name)) return hit;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    // An unchanged z-order must return here, or the node would jump above its equals.
    if (z == localZOrder_) return;
    localZOrder_ = z;
    // A node moved to another z-order goes on top of the siblings it joins.
    orderOfArrival_ = nextOrderOfArrival();
    if (parent_) parent_->childrenSorted_ = false;
}

AffineTransform Node::getNodeToParentTransform() const {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    // Clockwise rotation in a y-up space, after the scale.
    AffineTransform t{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, 0, 0};
    const Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // t has no translation yet, so this is the anchor's offset once scaled and turned. Taking it
    // from the position puts the anchor exactly there: a 100 x 50 node with a centred anchor,
    // scale 2, no rotation and position (300, 200) has a shift of (100, 50) and its corner at
    // (200, 150).
    const Vec2 shift = t.apply(anchorInPoints);
    t.tx = position_.x - shift.x;
    t.ty = position_.y - shift.y;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Director::getInstance()->getActionManager().addAction(this, std::move(action));
}

void Node::stopAllActions() { Director::getInstance()->getActionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager().removeAction(this, action); }

size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(
        std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return a && !a->isDone(); }));
}

void Node::scheduleUpdate() { Director::getInstance()->getScheduler().scheduleUpdate(this); }

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), interval);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler().unschedule(this, key); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler().unscheduleAllForTarget(this); }

// An override has to call this one, or the node stays not running and its children do not enter.
void Node::onEnter() {
    running_ = true;
    sortChildren();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
    // The count is fixed here, so a child's onExit must not remove siblings.
    const size_t count = children_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kNodesAhead < count) children_[i + kNodesAhead]->prefetchNode();
        children_[i]->onExit();
    }
    running_ = false;
}

}  // namespace engine
