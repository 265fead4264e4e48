// Steps every running action once per frame.
//
// Actions are owned by their node. While a tick runs, call-backs may stop actions,
// start new ones or destroy nodes: removed actions are parked until the tick is over,
// and actions started during a tick take their first step in the next one.
#pragma once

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

    size_t getNumberOfTargets() const { return targets_.size(); }

private:
    void retire(std::unique_ptr<Action>& slot);
    void compact();

    std::vector<Node*> targets_;
    std::vector<std::unique_ptr<Action>> retired_;
    bool ticking_ = false;
};

}  // namespace engine
