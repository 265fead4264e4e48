/*
 * Renders a string to a texture once, when the label is made or its text changes, and then draws
 * that texture each time. Colour and opacity are applied at drawing, so changing them does not
 * render the text again.
 */
#include "engine/scene/Label.h"

#include "engine/assets/FontCache.h"
#include "engine/render/Renderer.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine {

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontPath, float fontSize,
                                            Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto label = std::make_unique<Label>();
    label->fontPath_ = fontPath;
    // Rounded to whole points and kept at 1 or more: 12.5 becomes 13 and 0.3 becomes 1.
    label->fontSize_ = std::max(1, static_cast<int>(std::lround(fontSize)));
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->text_ = text;
    label->render();
    return label;
}

void Label::setString(const std::string& text) {
    // Skips the costly rendering when the text is the same, so callers may set it every frame.
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setTextColor(Color4B color) {
    textColor_ = color;
    setColor({color.r, color.g, color.b});
}

void Label::render() {
    // Dropped first, so that empty text or a missing font leaves nothing to draw instead of the
    // old text.
    texture_.reset();
    TTF_Font* font = FontCache::instance().font(fontPath_, fontSize_);
    Size size = dimensions_;
    if (font && !text_.empty()) {
        // White glyphs, tinted with the text colour when drawn.
        texture_ = Texture::fromSurface(TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255}));
        // A width above zero fixes the content size to the given box, whatever the text measures;
        // otherwise the label takes the size of its text.
        if (texture_ && dimensions_.width <= 0)
            size = {static_cast<float>(texture_->getWidth()), static_cast<float>(texture_->getHeight())};
    } else if (dimensions_.width <= 0) {
        // Empty text keeps the line height of the font, so the label does not collapse vertically.
        size = {0, font ? static_cast<float>(TTF_FontHeight(font)) : 0};
    }
    setContentSize(size);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) {
    if (!texture_) return;
    const float w = static_cast<float>(texture_->getWidth()), h = static_cast<float>(texture_->getHeight());
    const Size box = getContentSize();
    // Place the text inside its box by the alignments (a box of its own size needs none).
    const float x = hAlignment_ == TextHAlignment::Left     ? 0
                    : hAlignment_ == TextHAlignment::Center ? (box.width - w) / 2
                                                            : box.width - w;
    // Node space has y up, so aligning to the top needs the offset and aligning to the bottom
    // needs none.
    const float y = vAlignment_ == TextVAlignment::Top      ? box.height - h
                    : vAlignment_ == TextVAlignment::Center ? (box.height - h) / 2
                                                            : 0;
    const AffineTransform placed = transform * AffineTransform{1, 0, 0, 1, x, y};
    renderer.drawTexture(*texture_, Rect(0, 0, w, h), {w, h}, placed,
                         static_cast<uint8_t>(opacity * textColor_.a / 255), getColor(), BlendMode::Normal);
}

}  // namespace engine
