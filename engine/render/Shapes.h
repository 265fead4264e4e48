// Flat shapes drawn straight in design space, for marks over the game that are no node of
// any scene (an input aid's pointer).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ring between the two radii around `centre`; an inner radius of 0 fills a disc.
void drawRing(Renderer& renderer, Vec2 centre, float innerRadius, float outerRadius, Color4B color);

}  // namespace engine
