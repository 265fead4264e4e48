// Per-frame updates and interval call-backs.
//
// An interval call-back repeats for ever and catches up: it fires once for every
// interval that has passed, several times in one long frame if need be. Scheduling a
// key that is already scheduled for the node changes its interval (no second timer).
// Nothing advances for a node that is not part of the running scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    void schedule(Node* target, const std::string& key, Callback callback, float interval);
    void unschedule(Node* target, const std::string& key);
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // Timers and the per-frame update of the node.
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();

    bool isScheduled(const Node* target, const std::string& key) const;
    float getInterval(const Node* target, const std::string& key) const;

    // Interval timers first, then per-frame updates (in the order they were scheduled).
    void tick(float dt);

private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        float interval;
        double elapsed = 0;
        bool removed = false;
    };
    struct Update {
        Node* target;
        bool removed = false;
    };

    Timer* findTimer(const Node* target, const std::string& key) const;
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Update> updates_;
    bool ticking_ = false;
};

}  // namespace engine
