// A node's hold on one of its actions: a unique owner that also knows whether destroying
// the action does anything beyond giving its memory back. Most actions are plain values
// (moves, scales, fades, sequences and repeats of them); a node torn down lets those go
// from the pointer alone, without reading the action, so that a large scene's tear-down
// does not fetch every action it owns from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Action;

class OwnedAction {
public:
    OwnedAction() = default;
    explicit OwnedAction(std::unique_ptr<Action> action);
    OwnedAction(OwnedAction&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    OwnedAction& operator=(OwnedAction&& other) noexcept;
    ~OwnedAction() { reset(); }

    Action* get() const { return reinterpret_cast<Action*>(bits_ & ~kUnreadTeardown); }
    Action* operator->() const { return get(); }
    explicit operator bool() const { return bits_ != 0; }
    bool operator==(std::nullptr_t) const { return bits_ == 0; }

    // Destroys the action now.
    void reset() noexcept;

private:
    // Set in the pointer's lowest bit (objects are aligned to more than a byte): the
    // action needs no destructor and its memory comes from the scene arena.
    static constexpr std::uintptr_t kUnreadTeardown = 1;
    std::uintptr_t bits_ = 0;
};

}  // namespace engine
