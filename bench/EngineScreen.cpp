#include "bench/EngineScreen.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace bench {

EngineScreen::EngineScreen(const std::vector<SpriteSpec>& sprites) : runtime_(kScreen) {
    for (int i = 0; i < kPictureCount; ++i) pictures_.push_back(engine::Texture::fromSurface(makePicture(i)));
    auto scene = engine::Scene::create();
    for (const SpriteSpec& spec : sprites) {
        auto sprite = engine::Sprite::create();
        sprite->setTexture(pictures_[spec.picture]);
        sprite->setPosition(spec.position);
        sprite->setRotation(spec.rotation);
        sprite->setScale(spec.scaleX, spec.scaleY);
        sprite->setOpacity(spec.opacity);
        scene->addChild(std::move(sprite));
    }
    engine::Director::getInstance()->runWithScene(std::move(scene));
}

}  // namespace bench
