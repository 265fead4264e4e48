/*
 * Builds the sprite field once, in the constructor: textures first, then one sprite per pose, then
 * the scene goes to the director. Later draws only render that scene.
 */
#include "bench/EngineScreen.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace bench {

EngineScreen::EngineScreen(const std::vector<SpritePose>& sprites) : runtime_(kScreen) {
    // Made in index order, since each pose picks its texture by position in this list.
    for (int i = 0; i < kPictureCount; ++i) pictures_.push_back(engine::Texture::fromSurface(makePicture(i)));
    auto scene = engine::Scene::create();
    for (const SpritePose& pose : sprites) {
        auto sprite = engine::Sprite::create();
        sprite->setTexture(pictures_[pose.picture]);
        sprite->setPosition(pose.position);
        sprite->setRotation(pose.rotation);
        sprite->setScale(pose.scaleX, pose.scaleY);
        sprite->setOpacity(pose.opacity);
        scene->addChild(std::move(sprite));
    }
    engine::Director::getInstance()->runWithScene(std::move(scene));
}

}  // namespace bench
