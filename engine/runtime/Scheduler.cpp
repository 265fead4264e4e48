/*
 * Keeps two lists, keyed timers and per-frame updates, and advances both from tick(). Removal
 * takes two steps: the unschedule methods mark entries, and compact() erases them, at once when
 * idle or at the end of the tick when a call-back asked for it. Targets are raw pointers that are
 * not owned here, so a node must be unscheduled before it is destroyed.
 */
#include "engine/runtime/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {
// Absorbs single-precision rounding of frame times and intervals (see FiniteTimeAction).
constexpr double kTimerTolerance = 1e-9;
}  // namespace

Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const {
    for (const auto& timer : timers_)
        if (!timer->removed && timer->target == target && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval) {
    if (!target || !callback) return;
    if (Timer* existing = findTimer(target, key)) {
        // A repeat call touches the interval alone: the call-back passed now is dropped, and the
        // time already elapsed still counts.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    timers_.push_back(std::make_unique<Timer>(Timer{target, key, std::move(callback), std::max(0.0f, interval)}));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* timer = findTimer(target, key)) timer->removed = true;
    if (!ticking_) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const { return findTimer(target, key); }

float Scheduler::getInterval(const Node* target, const std::string& key) const {
    const Timer* timer = findTimer(target, key);
    return timer ? timer->interval : 0.0f;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target) return;
    for (const Update& u : updates_)
        if (u.target == target && !u.removed) return;
    updates_.push_back({target});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_)
        if (u.target == target) u.removed = true;
    if (!ticking_) compact();
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (auto& timer : timers_)
        if (timer->target == target) timer->removed = true;
    for (Update& u : updates_)
        if (u.target == target) u.removed = true;
    if (!ticking_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->removed = true;
    for (Update& u : updates_) u.removed = true;
    if (!ticking_) compact();
}

void Scheduler::tick(float dt) {
    ticking_ = true;
    // Entries added by call-backs lie beyond this count and first run in the next tick. Timers are
    // held by pointer, so the reference below stays valid when the vector grows.
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *timers_[i];
        // The removed flag is tested first, so the target of an unscheduled timer is not
        // dereferenced.
        if (timer.removed || !timer.target->isRunning()) continue;
        timer.elapsed += dt;
        if (timer.interval <= 0) {
            timer.callback(static_cast<float>(timer.elapsed));
            timer.elapsed = 0;
            continue;
        }
        // The interval is read afresh each round: a call-back may re-schedule itself.
        while (!timer.removed && timer.elapsed + kTimerTolerance >= timer.interval) {
            // The remainder is carried over: with an interval of 0.5 and a dt of 1.25 the
            // call-back fires twice and 0.25 stays in elapsed.
            timer.elapsed -= timer.interval;
            timer.callback(timer.interval);
        }
    }
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        // Copied, since update() may schedule another node and make the vector reallocate.
        const Update u = updates_[i];
        if (!u.removed && u.target->isRunning()) u.target->update(dt);
    }
    ticking_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
}

}  // namespace engine
