// Drawing of what the desktop host puts over the game, in design points: flat panels with
// the game's soft plum outline, and text labels in the game font.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

#include <memory>
#include <string>

namespace desktop {

inline constexpr const char* kFont = "fonts/arial.ttf";
inline constexpr engine::Color4B kOutline{0x6b, 0x4a, 0x5a, 255};
inline constexpr engine::Rect kScreen{0, 0, 960, 640};
// The cards and buttons of the ads and the dialogues.
inline constexpr engine::Color4B kCardColor{255, 248, 232, 255};
inline constexpr engine::Color4B kGreenButton{120, 200, 90, 255};
inline constexpr engine::Color4B kCoralButton{250, 150, 130, 255};
inline constexpr engine::Color4B kBlueButton{130, 200, 245, 255};
inline constexpr engine::Color4B kDisabledButton{205, 200, 200, 255};

constexpr engine::Vec2 centreOf(const engine::Rect& r) {
    return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
}

// Darkens the whole screen under a card that takes every touch.
void dimScreen(engine::Renderer& renderer);

// A filled rectangle inside an outline of `outline` points.
void drawPanel(engine::Renderer& renderer, const engine::Rect& area, engine::Color4B fill, float outline = 3);

// A label centred on `centre`.
std::unique_ptr<engine::Label> makeLabel(const std::string& text, float fontSize, engine::Vec2 centre,
                                         engine::Color4B color);
void drawLabel(engine::Renderer& renderer, engine::Label& label);

}  // namespace desktop
