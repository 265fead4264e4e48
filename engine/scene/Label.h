// A line of text in a TrueType font. Its content size is the rendered text's.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // `fontSize` in points; a font that cannot be opened gives an empty label after one error.
    static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontPath, float fontSize,
                                                Size dimensions = {0, 0},
                                                TextHAlignment hAlignment = TextHAlignment::Left,
                                                TextVAlignment vAlignment = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B color);

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) override;

private:
    void render();

    std::string text_;
    std::string fontPath_;
    int fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    Color4B textColor_{255, 255, 255, 255};
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
