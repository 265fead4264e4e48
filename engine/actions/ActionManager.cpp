#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::addAction(Node* target, std::unique_ptr<Action> action) {
    if (!target || !action) return nullptr;
    Action* raw = action.get();
    raw->startWithTarget(target);
    target->actions_.push_back(std::move(action));
    if (!target->registeredForActions_) {
        target->registeredForActions_ = true;
        targets_.push_back(target);
    }
    return raw;
}

void ActionManager::retire(std::unique_ptr<Action>& slot) {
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
    if (!ticking_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    for (auto& slot : target->actions_) retire(slot);
    if (!ticking_) compact();
}

void ActionManager::removeTarget(Node* target) {
    if (!target || !target->registeredForActions_) return;
    for (auto& slot : target->actions_) retire(slot);
    target->actions_.clear();
    target->registeredForActions_ = false;
    std::replace(targets_.begin(), targets_.end(), target, static_cast<Node*>(nullptr));
    if (!ticking_) compact();
}

void ActionManager::removeAll() {
    for (Node* target : targets_)
        if (target) {
            for (auto& slot : target->actions_) retire(slot);
            target->actions_.clear();
            target->registeredForActions_ = false;
        }
    targets_.clear();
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
            std::unique_ptr<Action>& slot = target->actions_[k];
            if (slot.get() == action && action->isDone()) {
                action->stop();
                retired_.push_back(std::move(slot));
            }
        }
    }
    ticking_ = false;
    retired_.clear();
    compact();
}

void ActionManager::compact() {
    std::erase_if(targets_, [](Node* target) {
        if (!target) return true;
        std::erase(target->actions_, nullptr);
        if (!target->actions_.empty()) return false;
        target->registeredForActions_ = false;
        return true;
    });
}

}  // namespace engine
