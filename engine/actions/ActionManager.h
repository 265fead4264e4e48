// Steps every running action once per frame.
//
// Actions are owned by their node. While a tick runs, call-backs may stop actions,
// start new ones or destroy nodes: removed actions are parked until the tick is over,
// and actions started during a tick take their first step in the next one.
//
// Each registered node knows its slot in the target list, so removing a node (it is
// being destroyed) costs only its own actions: the slot is emptied, and the list is
// closed up at the end of a tick, or sooner once half of it is empty.
#pragma once

#include "engine/actions/OwnedAction.h"

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* addAction(Node* target, std::unique_ptr<Action> action);
    void removeAction(Node* target, Action* action);
    void removeAllActionsFromTarget(Node* target);
    // The node is being destroyed.
    void removeTarget(Node* target);
    void removeAll();

    void tick(float dt);

    size_t getNumberOfTargets() const { return targets_.size() - emptySlots_; }

private:
    void retire(OwnedAction& slot);
    // Drops the target's removed actions; a target left without any is unregistered.
    void tidy(Node* target);
    void unregister(Node* target);
    void closeUpIfHalfEmpty();
    void closeUpSlots();

    std::vector<Node*> targets_;
    size_t emptySlots_ = 0;
    std::vector<OwnedAction> retired_;
    bool ticking_ = false;
};

}  // namespace engine
