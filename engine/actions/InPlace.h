// How a composite action (a sequence, a repeat) keeps an inner action. An inner action of a
// final class, whose exact type is known where the composite is made, is moved into the
// composite's own memory, so that a composite and its parts are one object; any other is
// kept behind its pointer. An empty pointer stays empty: the composite leaves it out.
#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace engine {

template <class A>
using HeldAction = std::conditional_t<std::is_final_v<A>, std::optional<A>, std::unique_ptr<A>>;

template <class A>
HeldAction<A> holdAction(std::unique_ptr<A> action) {
    if constexpr (std::is_final_v<A>) {
        if (!action) return std::nullopt;
        return std::optional<A>(std::move(*action));
    } else {
        return action;
    }
}

template <class A>
FiniteTimeAction* heldAction(std::optional<A>& held) {
    return held ? &*held : nullptr;
}

template <class A>
FiniteTimeAction* heldAction(std::unique_ptr<A>& held) {
    return held.get();
}

// Whether a composite of this size holding these parts may be let go without its destructor.
template <class Composite, class... Held>
bool holdsOnlyPlainValues(const Held&... held) {
    const auto plain = [](const auto& part) {
        if constexpr (requires { part.has_value(); })
            return !part || part->destroysTrivially();
        else
            return !part;  // a part behind a pointer must be deleted
    };
    return SceneArena::comesFromBlocks(sizeof(Composite)) && (plain(held) && ...);
}

}  // namespace engine
