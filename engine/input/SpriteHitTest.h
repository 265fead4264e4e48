// What a point of the screen is on, as a player would see it: the topmost sprite drawn
// there, and whether a node once found is still part of the scene.
#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {

class Node;
class Sprite;

// The topmost visible, not fully transparent sprite of `root`'s tree whose drawn box
// holds the design point; nullptr when none does.
Sprite* topmostSpriteAt(Node* root, Vec2 designPoint);

// The design-space box `node` is drawn in, if it is drawn in `root`'s tree (there and
// visible). `node` is only compared, never read, so it may point at a node destroyed since.
std::optional<Rect> drawnBox(Node* root, const Node* node);

}  // namespace engine
