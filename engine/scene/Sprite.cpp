/*
 * Turns an image path or a texture into what a node draws. A path goes through the director's
 * texture cache, and the texture that comes back is held with a rectangle covering the whole
 * picture. draw() hands both to the renderer, or does nothing without a texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& imagePath) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(imagePath);
    return sprite;
}

void Sprite::setTexture(const std::string& imagePath) {
    setTexture(Director::getInstance()->getTextureCache().addImage(imagePath));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    const float w = texture_ ? static_cast<float>(texture_->getWidth()) : 0;
    const float h = texture_ ? static_cast<float>(texture_->getHeight()) : 0;
    // Resets any rectangle set before, so a part of the picture must be chosen after the texture.
    setTextureRect(Rect(0, 0, w, h));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity) {
    if (texture_)
        renderer.drawTexture(*texture_, textureRect_, getContentSize(), transform, opacity, getColor(), blend_);
}

}  // namespace engine
