// The bedroom's pictures at the sizes the room is laid out for.
#pragma once

#include "FrontendAssetPaths.h"

namespace assetpack {

// Each entry gives the path under the pack's root, the width and height in pixels, and whether the
// picture must be fully opaque. PackPicture makes one test from each entry and compares the sizes
// exactly, so redrawing a picture at another size means changing its entry too. The background, at
// 960 x 640, is the one entry marked opaque: a single pixel with alpha below 255 fails it. The
// spaces and capitals in a path must match the pack's folders, and "Bed room/bg.png" appears in
// test names as Bed_room_bg_png. A path listed twice would repeat a test name, which gtest
// refuses.
inline constexpr PictureAsset kBedroomPictures[] = {
    {"Bed room/bg.png", 960, 640, true},         {"Bed room/hand.png", 76, 150, false},
    {"Bed room/1.png", 62, 70, false},           {"Bed room/2.png", 56, 84, false},
    {"Bed room/3.png", 76, 64, false},           {"Bed room/4.png", 50, 60, false},
    {"Bed room/5.png", 56, 84, false},           {"Bed room/6.png", 64, 76, false},
    {"Bed room/7.png", 80, 64, false},           {"Bed room/8.png", 62, 48, false},
    {"Bed room/9.png", 64, 50, false},           {"Bed room/10.png", 72, 52, false},
    {"Bed room/11.png", 72, 56, false},          {"Bed room/12.png", 96, 40, false},
    {"Bed room/13.png", 60, 34, false},          {"Bed room/14.png", 64, 50, false},
    {"Bed room/15.png", 76, 72, false},          {"Bed room/16.png", 56, 50, false},
    {"Bed room/17.png", 40, 56, false},          {"Bed room/18.png", 210, 150, false},
    {"Bed room/19.png", 210, 150, false},        {"Bed room/20.png", 160, 130, false},
    {"Bed room/21.png", 56, 50, false},          {"Bed room/22.png", 50, 40, false},
    {"Bed room/23.png", 50, 40, false},          {"Bed room/24.png", 40, 92, false},
    {"Bed room/25.png", 36, 82, false},          {"Bed room/26.png", 160, 130, false},
    {"Bed room/27.png", 124, 44, false},         {"Bed room/28.png", 100, 84, false},
    {"Bed room/29.png", 58, 46, false},          {"Bed room/30.png", 56, 44, false},
    {"Bed room/31.png", 60, 48, false},          {"Bed room/32.png", 52, 92, false},
    {"Bed room/33.png", 44, 40, false},          {"Bed room/34.png", 170, 160, false},
    {"Bed room/35.png", 100, 70, false},         {"Bed room/36.png", 64, 124, false},
    {"Bed room/37.png", 110, 64, false},         {"Bed room/38.png", 90, 110, false},
    {"Bed room/39.png", 62, 50, false},          {"Bed room/40.png", 58, 48, false},
    {"Bed room/41.png", 56, 46, false},          {"Bed room/42.png", 270, 260, false},
    {"Bed room/43.png", 56, 56, false},          {"Bed room/44.png", 66, 62, false},
    {"Bed room/45.png", 72, 54, false},          {"Bed room/46.png", 60, 36, false},
    {"Bed room/Button/ui-1.png", 64, 64, false}, {"Bed room/Button/ui-2.png", 64, 64, false},
    {"Bed room/Button/ui-3.png", 64, 64, false},
};

}  // namespace assetpack
