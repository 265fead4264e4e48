#include "app/host/desktop/BannerStrip.h"

#include "app/host/desktop/HostDrawing.h"

using namespace engine;

namespace desktop {
namespace {
constexpr Color4B kStripColor{255, 214, 92, 255};
constexpr Color4B kBadgeColor{240, 140, 60, 255};
constexpr Color4B kBadgeText{255, 255, 255, 255};
constexpr Rect kBadge{16, 6, 44, 26};
constexpr float kMiddleY = BannerStrip::kArea.size.height / 2;
}  // namespace

void BannerStrip::draw(Renderer& renderer) {
    if (!shown_) return;
    // Made when first shown: a game without ads never opens their fonts.
    if (!badge_) {
        badge_ = makeLabel("Ad", 17, {kBadge.minX() + kBadge.size.width / 2, kMiddleY}, kBadgeText);
        text_ = makeLabel("A friendly banner ad would be here", 18, {kArea.size.width / 2 + 30, kMiddleY}, kOutline);
    }
    // Outlined along the top only: the strip runs off the other three edges.
    renderer.fillRect(kArea, kOutline);
    renderer.fillRect(Rect(kArea.minX(), kArea.minY(), kArea.size.width, kArea.size.height - 4), kStripColor);
    drawPanel(renderer, kBadge, kBadgeColor);
    drawLabel(renderer, *badge_);
    drawLabel(renderer, *text_);
}

}  // namespace desktop
