// Drawing of the desktop host's placeholder advertisements, in design points: flat panels
// with the game's soft plum outline, and text labels in the game font.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

#include <memory>
#include <string>

namespace desktop {

inline constexpr const char* kAdFont = "fonts/arial.ttf";
inline constexpr engine::Color4B kOutline{0x6b, 0x4a, 0x5a, 255};

// A filled rectangle inside an outline of `outline` points.
void drawPanel(engine::Renderer& renderer, const engine::Rect& area, engine::Color4B fill, float outline = 3);

// A label centred on `centre`.
std::unique_ptr<engine::Label> makeAdLabel(const std::string& text, float fontSize, engine::Vec2 centre,
                                           engine::Color4B color);
void drawAdLabel(engine::Renderer& renderer, engine::Label& label);

}  // namespace desktop
