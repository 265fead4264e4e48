/*
 * Flattens a node tree into a list of draw items, carrying transform and opacity down from parent
 * to child. A recursive walk yields tree order and notes the global z of each node alongside; a
 * second pass reorders the new items only if some global z is not zero.
 */
#include "engine/scene/DrawOrder.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

struct Collector {
    HiddenNodes hidden;
    std::vector<DrawItem>& out;
    std::vector<float>& globalZ;

    void visit(Node* node, const AffineTransform& parentTransform, uint8_t parentOpacity, bool cascade) {
        // Returning here drops the whole subtree, so a visible child of a hidden node is skipped
        // too.
        if (hidden == HiddenNodes::Skip && !node->isVisible()) return;
        const AffineTransform transform = parentTransform * node->getNodeToParentTransform();
        // Integer arithmetic rounds down: 128 under a parent of 128 gives 64. Without cascading,
        // the node's own opacity stands.
        const uint8_t opacity =
            cascade ? static_cast<uint8_t>(node->getOpacity() * parentOpacity / 255) : node->getOpacity();
        const bool passOn = node->isCascadeOpacityEnabled();
        const auto& children = node->getChildren();
        size_t i = 0;
        // Relies on the children being sorted by local z: the loop stops at the first one that is
        // not negative.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            visit(children[i].get(), transform, opacity, passOn);
        out.push_back({node, transform, opacity});
        globalZ.push_back(node->getGlobalZOrder());
        for (; i < children.size(); ++i) visit(children[i].get(), transform, opacity, passOn);
    }
};

}  // namespace

void collectDrawOrder(Node* root, const AffineTransform& parentTransform, HiddenNodes hidden,
                      std::vector<DrawItem>& out) {
    if (!root) return;
    const size_t first = out.size();
    std::vector<float> globalZ;
    Collector{hidden, out, globalZ}.visit(root, parentTransform, 255, false);
    const bool anyGlobalZ = std::any_of(globalZ.begin(), globalZ.end(), [](float z) { return z != 0; });
    if (!anyGlobalZ) return;
    std::vector<size_t> order(globalZ.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return globalZ[a] < globalZ[b]; });
    std::vector<DrawItem> sorted;
    sorted.reserve(order.size());
    // globalZ starts at this call's first item, so its indices need the offset into out; items
    // already there keep their places.
    for (size_t i : order) sorted.push_back(out[first + i]);
    std::copy(sorted.begin(), sorted.end(), out.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace engine
