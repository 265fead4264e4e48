// A room that is not built yet: its name on a plain wall and a working next button, so
// that the whole flow of the game can be played.
#pragma once

#include "scenes/common/SceneLayer.h"

class PlaceholderRoom final : public SceneLayer {
public:
    bool init() override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::Sprite* nextButton = nullptr;
};
