// The order in which a tree is drawn: depth first, children below z 0 before their
// parent and the others after it, each group by local z-order then order of addition;
// then the whole list sorted by global z-order (stable, so ties keep tree order).
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Node;

struct DrawItem {
    Node* node;
    AffineTransform transform;  // node to design space
    uint8_t opacity;            // with the parents' opacity where they cascade it
};

enum class HiddenNodes { Skip, Include };

// Appends the tree under `root` (root included) in draw order; `parentTransform` maps
// the root's parent space to design space (identity for a scene).
void collectDrawOrder(Node* root, const AffineTransform& parentTransform, HiddenNodes hidden,
                      std::vector<DrawItem>& out);

}  // namespace engine
