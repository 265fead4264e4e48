// A picture on screen. Made from an image file (its size is the picture's), or without a
// picture and given a texture rectangle for its size (a drop point or marker).
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Sprite : public Node {
public:
    Sprite() = default;

    // A picture that cannot be loaded gives an empty sprite (size 0 × 0) after one error line.
    static std::unique_ptr<Sprite> create(const std::string& imagePath);
    static std::unique_ptr<Sprite> create() { return std::make_unique<Sprite>(); }

    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(const std::string& imagePath);
    Texture* getTexture() const { return texture_.get(); }

    // The part of the picture shown, in picture pixels; also the sprite's content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) override;
    Texture* getDrawnTexture() const override { return texture_.get(); }

private:
    std::shared_ptr<Texture> texture_;
    Rect textureRect_;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
