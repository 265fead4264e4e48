// Checks of points and positions, to within a hundredth of a point (positions pass
// through node transforms), saying where a point is when it is not where expected.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
inline void PrintTo(const Vec2& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
}  // namespace engine

inline testing::AssertionResult samePoint(engine::Vec2 actual, engine::Vec2 expected) {
    if (std::abs(actual.x - expected.x) <= 0.01f && std::abs(actual.y - expected.y) <= 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

// Whether a node stands at a point in its parent.
inline testing::AssertionResult standsAt(const engine::Node* n, engine::Vec2 p) {
    if (!n) return testing::AssertionFailure() << "no such node";
    const engine::Vec2 q = n->getPosition();
    if (samePoint(q, p)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << n->getName() << " stands at (" << q.x << ", " << q.y << "), not (" << p.x
                                       << ", " << p.y << ")";
}
