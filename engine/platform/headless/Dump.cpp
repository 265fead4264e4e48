/*
 * Walks the scene graph recursively and appends one line of text for each node, every line
 * starting with the frame number.
 */
#include "engine/platform/headless/Dump.h"

#include "engine/core/Format.h"
#include "engine/runtime/Transition.h"

namespace engine {
namespace {

// The scene itself is unnamed here: its layer carries the class name.
std::string nameOf(const Node* node) {
    // The dash keeps the name field filled, also for a null parent.
    if (!node || node->getName().empty() || dynamic_cast<const Scene*>(node)) return "-";
    return node->getName();
}

void dumpNode(const Node& node, const std::string& prefix, std::string& out) {
    const auto& children = node.getChildren();
    size_t i = 0;
    // Children with negative z come before their parent. The loop stops at the first other child,
    // so the order holds only while the children are sorted by z: with -1, 0 and 2, one child is
    // printed, then the node, then the two that the second loop takes up from i.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) dumpNode(*children[i], prefix, out);
    out += prefix + "node " + nameOf(&node) + " parent=" + nameOf(node.getParent()) +
           " x=" + formatNumber(node.getPositionX()) + " y=" + formatNumber(node.getPositionY()) +
           " w=" + formatNumber(node.getContentSize().width) + " h=" + formatNumber(node.getContentSize().height) +
           " sx=" + formatNumber(node.getScaleX()) + " sy=" + formatNumber(node.getScaleY()) +
           " rot=" + formatNumber(node.getRotation()) + " opacity=" + std::to_string(node.getOpacity()) +
           " visible=" + (node.isVisible() ? "1" : "0") + " z=" + std::to_string(node.getLocalZOrder()) +
           " gz=" + formatNumber(node.getGlobalZOrder()) + " tag=" + std::to_string(node.getTag()) +
           " actions=" + std::to_string(node.getNumberOfRunningActions()) + "\n";
    for (; i < children.size(); ++i) dumpNode(*children[i], prefix, out);
}

}  // namespace

std::string dumpSceneGraph(const Scene* scene, uint64_t frame) {
    // A null scene passes through this cast as null, and the check below then gives empty text.
    if (const auto* transition = dynamic_cast<const TransitionScene*>(scene)) scene = transition->getInScene();
    std::string out;
    if (!scene) return out;
    const std::string prefix = std::to_string(frame) + " ";
    for (const auto& child : scene->getChildren()) dumpNode(*child, prefix, out);
    return out;
}

}  // namespace engine
