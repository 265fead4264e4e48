// The laundry's and the clothes hanging's pictures at the sizes the rooms are laid out for.
#pragma once

#include "FrontendAssetPaths.h"

namespace assetpack {

// The hose is large on purpose: its stream hangs far from its centre, over the machine,
// and its box must still miss the drop target where it starts.
inline constexpr PictureAsset kLaundryPictures[] = {
    {"Lanudry sceen/bg.png", 960, 640, true},
    {"Lanudry sceen/7.png", 150, 150, false},
    {"Lanudry sceen/8.png", 150, 150, false},
    {"Lanudry sceen/9.png", 150, 150, false},
    {"Lanudry sceen/10.png", 150, 150, false},
    {"Lanudry sceen/11.png", 150, 150, false},
    {"Lanudry sceen/12.png", 150, 150, false},
    {"Lanudry sceen/machine-front-cap.png", 244, 244, false},
    {"Lanudry sceen/machine-water.png", 180, 110, false},
    {"Lanudry sceen/machine-bubble.png", 180, 110, false},
    {"Lanudry sceen/pipe.png", 640, 794, false},
    {"Lanudry sceen/layer-1.png", 80, 84, false},
    {"Lanudry sceen/layer-2.png", 340, 140, false},
    {"Lanudry sceen/bootel.png", 92, 160, false},
    {"Lanudry sceen/cap.png", 56, 44, false},
    {"Lanudry sceen/machine-button.png", 60, 40, false},
};

inline constexpr PictureAsset kHangingPictures[] = {
    {"hanging sceen/bg.png", 960, 640, true},      {"hanging sceen/1.png", 100, 100, false},
    {"hanging sceen/2.png", 100, 100, false},      {"hanging sceen/3.png", 100, 100, false},
    {"hanging sceen/4.png", 100, 100, false},      {"hanging sceen/5.png", 100, 100, false},
    {"hanging sceen/6.png", 100, 100, false},      {"hanging sceen/11.png", 20, 40, false},
    {"hanging sceen/basket.png", 230, 140, false}, {"hanging sceen/front.png", 240, 84, false},
};

}  // namespace assetpack
