#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::addAction(Node* target, std::unique_ptr<Action> action) {
    if (!target || !action) return nullptr;
    Action* raw = action.get();
    raw->startWithTarget(target);
    target->actions_.emplace_back(std::move(action));
    if (target->actionTargetSlot_ == Node::kNotRegistered) {
        target->actionTargetSlot_ = targets_.size();
        targets_.push_back(target);
    }
    return raw;
}

void ActionManager::retire(OwnedAction& slot) {
    if (!slot) return;
    slot->stop();
    // An action may be removed from inside its own step: keep it alive until the tick ends.
    if (ticking_) retired_.push_back(std::move(slot));
    slot.reset();
}

void ActionManager::removeAction(Node* target, Action* action) {
    if (!target) return;
    for (auto& slot : target->actions_)
        if (slot.get() == action) retire(slot);
    if (!ticking_) tidy(target);
    closeUpIfHalfEmpty();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    for (auto& slot : target->actions_) retire(slot);
    if (!ticking_) tidy(target);
    closeUpIfHalfEmpty();
}

void ActionManager::removeTarget(Node* target) {
    if (!target || target->actionTargetSlot_ == Node::kNotRegistered) return;
    // An action of the node may be the one stepping now (its call-back destroyed the node).
    if (ticking_)
        for (auto& slot : target->actions_)
            if (slot) retired_.push_back(std::move(slot));
    target->actions_.clear();
    unregister(target);
    closeUpIfHalfEmpty();
}

void ActionManager::removeAll() {
    for (Node* target : targets_)
        if (target) {
            for (auto& slot : target->actions_) retire(slot);
            target->actions_.clear();
            target->actionTargetSlot_ = Node::kNotRegistered;
        }
    targets_.clear();
    emptySlots_ = 0;
}

void ActionManager::tick(float dt) {
    ticking_ = true;
    const size_t targetCount = targets_.size();
    for (size_t i = 0; i < targetCount; ++i) {
        Node* target = targets_[i];
        if (!target || !target->isRunning()) continue;
        const size_t actionCount = target->actions_.size();
        for (size_t k = 0; k < actionCount; ++k) {
            Action* action = target->actions_[k].get();
            if (!action) continue;
            action->step(dt);
            if (targets_[i] != target) break;  // a call-back destroyed the node
            OwnedAction& slot = target->actions_[k];
            if (slot.get() == action && action->isDone()) {
                action->stop();
                retired_.push_back(std::move(slot));
            }
        }
    }
    ticking_ = false;
    retired_.clear();
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i]) tidy(targets_[i]);
    closeUpSlots();
}

void ActionManager::tidy(Node* target) {
    std::erase(target->actions_, nullptr);
    if (target->actions_.empty() && target->actionTargetSlot_ != Node::kNotRegistered) unregister(target);
}

void ActionManager::unregister(Node* target) {
    targets_[target->actionTargetSlot_] = nullptr;
    target->actionTargetSlot_ = Node::kNotRegistered;
    ++emptySlots_;
}

// Outside a tick the list is closed up only once half of it is empty, which keeps the
// destruction of a whole scene linear in its nodes.
void ActionManager::closeUpIfHalfEmpty() {
    if (!ticking_ && emptySlots_ * 2 > targets_.size()) closeUpSlots();
}

// Keeps the order the targets were registered in: actions step in that order.
void ActionManager::closeUpSlots() {
    if (emptySlots_ == 0) return;
    std::erase(targets_, nullptr);
    for (size_t i = 0; i < targets_.size(); ++i) targets_[i]->actionTargetSlot_ = i;
    emptySlots_ = 0;
}

}  // namespace engine
