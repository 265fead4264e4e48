/*
 * Flat panels and labels painted straight through the renderer, with no scene node as parent: a
 * label's own transform and opacity are therefore all that place and fade it.
 */
#include "app/host/desktop/HostDrawing.h"

using namespace engine;

namespace desktop {

void dimScreen(Renderer& renderer) { renderer.fillRect(kScreen, {30, 20, 40, 170}); }

void drawPanel(Renderer& renderer, const Rect& area, Color4B fill, float outline) {
    renderer.fillRect(area, kOutline);
    // The fill covers the middle of the outline rectangle, so it must come second: a 100 by 50
    // panel with outline 3 keeps a 94 by 44 inside.
    renderer.fillRect(Rect(area.minX() + outline, area.minY() + outline, area.size.width - 2 * outline,
                           area.size.height - 2 * outline),
                      fill);
}

std::unique_ptr<Label> makeLabel(const std::string& text, float fontSize, Vec2 centre, Color4B color) {
    auto label = Label::createWithTTF(text, kFont, fontSize);
    label->setTextColor(color);
    label->setPosition(centre);
    return label;
}

void drawLabel(Renderer& renderer, Label& label) {
    label.draw(renderer, label.getNodeToParentTransform(), label.getOpacity());
}

}  // namespace desktop
