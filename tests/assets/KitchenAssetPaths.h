// The kitchen's pictures at the sizes the room is laid out for.
#pragma once

#include "FrontendAssetPaths.h"

namespace assetpack {

// A table of its own, under its own name, so it can be included together with the other rooms'
// tables. No row uses 0 here: the layout fixes both sides of each picture. Only the background is
// opaque, and the table picture, 1580 wide, is wider than that 960 background. Neighbouring names
// do not promise equal sizes: window-1 and window-2 are both 148 by 226, and water matches
// buble-copy-9 at 380 by 70, but open-door is 176 wide and open-door-2 is 170. Check each row on
// its own when changing one.
inline constexpr PictureAsset kKitchenPictures[] = {
    {"Kitchen/bg.png", 960, 640, true},
    {"Kitchen/crectoer/crectoer-3.png", 200, 520, false},
    {"Kitchen/crectoer/eye-ball.png", 24, 26, false},
    {"Kitchen/crectoer/eye-ball-1.png", 14, 16, false},
    {"Kitchen/crectoer/eye-ball-2.png", 30, 26, false},
    {"Kitchen/crectoer/hand.png", 76, 62, false},
    {"Kitchen/table.png", 1580, 238, false},
    {"Kitchen/shampo.png", 70, 150, false},
    {"Kitchen/sponch.png", 90, 56, false},
    {"Kitchen/handel.png", 52, 44, false},
    {"Kitchen/1.png", 76, 62, false},
    {"Kitchen/2.png", 76, 62, false},
    {"Kitchen/3.png", 120, 48, false},
    {"Kitchen/4.png", 68, 70, false},
    {"Kitchen/5.png", 136, 52, false},
    {"Kitchen/6.png", 64, 72, false},
    {"Kitchen/7.png", 100, 30, false},
    {"Kitchen/8.png", 80, 60, false},
    {"Kitchen/9.png", 80, 44, false},
    {"Kitchen/cup-mud-1.png", 38, 30, false},
    {"Kitchen/cup-mud.png", 40, 30, false},
    {"Kitchen/knife-mud.png", 48, 24, false},
    {"Kitchen/jug-mud.png", 36, 32, false},
    {"Kitchen/tray-mud.png", 64, 30, false},
    {"Kitchen/glass-mud.png", 32, 32, false},
    {"Kitchen/patli-mud.png", 40, 22, false},
    {"Kitchen/bowl-mud.png", 50, 22, false},
    {"Kitchen/spone-mud.png", 28, 20, false},
    {"Kitchen/liqued.png", 44, 26, false},
    {"Kitchen/layer-3.png", 30, 176, false},
    {"Kitchen/water.png", 380, 70, false},
    {"Kitchen/buble-copy-9.png", 380, 70, false},
    {"Kitchen/bubble-2.png", 170, 120, false},
    {"Kitchen/rinkle.png", 160, 34, false},
    {"Kitchen/hand.png", 80, 96, false},
    {"Kitchen/open-door.png", 176, 240, false},
    {"Kitchen/open-door-2.png", 170, 240, false},
    {"Kitchen/window-1.png", 148, 226, false},
    {"Kitchen/window-2.png", 148, 226, false},
};

}  // namespace assetpack
