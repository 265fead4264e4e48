/*
 * Builds a ring as a closed strip of flat-coloured triangles, two per segment, and hands it to the
 * renderer in one untextured draw.
 */
#include "engine/render/Shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {
// Enough segments for a smooth edge at the sizes a pointer is drawn.
constexpr int kSegments = 48;
}  // namespace

void drawRing(Renderer& renderer, Vec2 centre, float innerRadius, float outerRadius, Color4B color) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(2 * kSegments);
    indices.reserve(6 * kSegments);
    for (int i = 0; i < kSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        vertices.push_back({centre + direction * innerRadius, color, {}});
        vertices.push_back({centre + direction * outerRadius, color, {}});
        const int inner = 2 * i, outer = inner + 1;
        // The remainder closes the ring: at i = 47 the current pair is 94 and 95 and the next pair
        // is 0 and 1, so the last segment reuses the first one's vertices.
        const int nextInner = 2 * ((i + 1) % kSegments), nextOuter = nextInner + 1;
        indices.insert(indices.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
    renderer.drawTriangles(nullptr, vertices, indices, BlendMode::Normal);
}

}  // namespace engine
