// What a point of the screen is on, as a player sees it: the sprites drawn there, and
// where a node once found is drawn now, if it still is.
#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace engine {

class Node;
class Sprite;

struct DrawnSprite {
    const Sprite* sprite;
    Rect box;  // in design space
};

// The visible, not fully transparent sprites of `root`'s tree whose drawn box holds the
// design point, the topmost first.
std::vector<DrawnSprite> spritesAt(Node* root, Vec2 designPoint);

// The design-space box `node` is drawn in, if it is drawn in `root`'s tree (there and
// visible). `node` is only compared, never read, so it may point at a node destroyed since.
std::optional<Rect> drawnBox(Node* root, const Node* node);

}  // namespace engine
