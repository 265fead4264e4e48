/*
 * Checks edge handling of rectangles and the inverse and bounding box of affine transforms on
 * fixed values.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(Rect, EdgesCountAsInside) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    // The far corner: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));  // touching corners
    EXPECT_FALSE(r.intersectsRect(Rect(41, 0, 5, 100)));
}

TEST(AffineTransform, InverseUndoesTransform) {
    const AffineTransform t{0.5f, -0.8f, 1.2f, 0.3f, 14, -7};
    // The determinant is 0.5 * 0.3 + 0.8 * 1.2 = 1.11, not zero, so an inverse exists.
    const Vec2 p = t.inverted().apply(t.apply({3, 9}));
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 9, 1e-4);
}

TEST(AffineTransform, BoxOfRotatedSquareGrowsBySqrtTwo) {
    const float c = std::cos(0.785398163f), s = std::sin(0.785398163f);
    const AffineTransform rot{c, -s, s, c, 0, 0};
    // Cosine and sine are both about 0.7071, so a corner reaches 50 * 0.7071 * 2 = 70.71 from the
    // centre.
    const Rect box = rot.applyToRect(Rect(-50, -50, 100, 100));
    EXPECT_NEAR(box.size.width, 141.421f, 1e-2);
    EXPECT_NEAR(box.size.height, 141.421f, 1e-2);
    EXPECT_NEAR(box.origin.x, -70.71f, 1e-2);
}
