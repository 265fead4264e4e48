/*
 * Packs an action's pointer and its way of being destroyed into one word, decided once when
 * ownership is taken, so that reset need not read the action to choose.
 */
#include "engine/actions/OwnedAction.h"

#include "engine/actions/Action.h"

namespace engine {

OwnedAction::OwnedAction(std::unique_ptr<Action> action) {
    if (!action) return;
    const bool unread = SceneArena::isPooling() && action->destroysTrivially();
    bits_ = reinterpret_cast<std::uintptr_t>(action.release()) | (unread ? kUnreadTeardown : 0);
}

OwnedAction& OwnedAction::operator=(OwnedAction&& other) noexcept {
    if (this != &other) {
        reset();
        bits_ = std::exchange(other.bits_, 0);
    }
    return *this;
}

void OwnedAction::reset() noexcept {
    // Cleared first, so that a reset reached again from the action's destructor finds nothing to
    // destroy.
    const std::uintptr_t bits = std::exchange(bits_, 0);
    if (bits & kUnreadTeardown)
        SceneArena::releaseUnread(reinterpret_cast<void*>(bits & ~kUnreadTeardown));
    else
        delete reinterpret_cast<Action*>(bits);
}

}  // namespace engine
