// The clothes hanging that follows the laundry: six washed clothes lie in a basket and
// are hung one after the other, each on its own marker of the line. The sixth shows the
// next button, which leads back to the room selection.
#pragma once

#include "scenes/common/RoomLayer.h"
#include "scenes/rooms/laundry/HangingLayout.h"

#include <array>
#include <cstdint>

class HangingScene final : public RoomLayer {
public:
    bool init() override;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    using PerCloth = std::array<bool, hanging::kClothCount>;

    void addClothes();
    void addHangPoints();
    void addBasketAndButton();

    // Only the next cloth in the hanging order can be taken.
    bool isNextToHang(size_t cloth) const;
    void hang(size_t cloth);

    std::array<engine::Sprite*, hanging::kClothCount> clothes{};
    std::array<engine::Sprite*, hanging::kClothCount> hangPoints{};

    PerCloth isClothPicked{};
    PerCloth isClothHung{};
    int32_t hungCount = 0;
};
