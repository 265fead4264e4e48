/*
 * Answers hit questions from the list of items in drawing order, collected afresh on each call, so
 * the answers match the tree as it stands now.
 */
#include "engine/input/SpriteHitTest.h"

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace engine {
namespace {

std::vector<DrawItem> drawnItems(Node* root) {
    std::vector<DrawItem> items;
    collectDrawOrder(root, AffineTransform::identity(), HiddenNodes::Skip, items);
    return items;
}

// A rotated sprite gets the upright box around it, so its empty corners count as hits too.
Rect boxOf(const DrawItem& item) {
    const Size size = item.node->getContentSize();
    return item.transform.applyToRect({0, 0, size.width, size.height});
}

}  // namespace

std::vector<DrawnSprite> spritesAt(Node* root, Vec2 designPoint) {
    std::vector<DrawnSprite> found;
    if (!root) return found;
    const std::vector<DrawItem> items = drawnItems(root);
    // Later items are drawn over earlier ones, so walking backwards gives the topmost first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const auto* sprite = dynamic_cast<const Sprite*>(item->node);
        if (!sprite || item->opacity == 0) continue;
        const Rect box = boxOf(*item);
        if (box.containsPoint(designPoint)) found.push_back({sprite, box});
    }
    return found;
}

std::optional<Rect> drawnBox(Node* root, const Node* node) {
    if (!root || !node) return std::nullopt;
    // Unlike the search by point, this accepts nodes of any kind and fully transparent ones.
    for (const DrawItem& item : drawnItems(root))
        if (item.node == node) return boxOf(item);
    return std::nullopt;
}

}  // namespace engine
