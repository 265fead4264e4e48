// The TV lounge's pictures at the sizes the room is laid out for, and the three it borrows
// from the washroom.
#pragma once

#include "FrontendAssetPaths.h"

namespace assetpack {

// Each row gives a picture's path, its width and its height, then a flag that is true just for the
// 960 by 640 background, which also stands first. The paths keep the folder names as they are
// spelled, spaces and the dot in "T.v room" included, since a changed character would name another
// file. The array takes its length from the list, so a new row needs no count changed elsewhere.
// The three washroom rows stand last and differ from the others by their folder alone. Being
// inline constexpr, the table is one shared constant however many sources include the header.
inline constexpr PictureAsset kTvLoungePictures[] = {
    {"T.v room/bg.png", 960, 640, true},         {"T.v room/sofa-2.png", 250, 180, false},
    {"T.v room/table.png", 240, 84, false},      {"T.v room/table-hand.png", 112, 20, false},
    {"T.v room/window-2.png", 170, 180, false},  {"T.v room/lamp.png", 90, 200, false},
    {"T.v room/chair.png", 90, 130, false},      {"T.v room/guldan.png", 56, 122, false},
    {"T.v room/remote.png", 50, 26, false},      {"T.v room/tv-screen.png", 140, 92, false},
    {"T.v room/tv.png", 170, 124, false},        {"T.v room/stair-2.png", 180, 270, false},
    {"T.v room/basket.png", 140, 110, false},    {"T.v room/kushion.png", 76, 60, false},
    {"T.v room/stair-arm.png", 296, 430, false}, {"T.v room/basketf.png", 140, 76, false},
    {"T.v room/jala-1.png", 90, 90, false},      {"T.v room/jala-2.png", 86, 86, false},
    {"T.v room/jala-3.png", 90, 90, false},      {"T.v room/jala-4.png", 84, 84, false},
    {"T.v room/wall-1.png", 80, 64, false},      {"T.v room/wall-2.png", 70, 70, false},
    {"T.v room/wall-3.png", 84, 56, false},      {"T.v room/wall-4.png", 72, 76, false},
    {"T.v room/ui-1.png", 84, 84, false},        {"T.v room/ui-3.png", 84, 84, false},
    {"T.v room/1.png", 60, 66, false},           {"T.v room/2.png", 60, 30, false},
    {"T.v room/3.png", 50, 50, false},           {"T.v room/4.png", 64, 40, false},
    {"T.v room/5.png", 50, 44, false},           {"T.v room/6.png", 44, 44, false},
    {"T.v room/7.png", 64, 30, false},           {"T.v room/8.png", 60, 22, false},
    {"T.v room/9.png", 56, 50, false},           {"T.v room/10.png", 48, 48, false},
    {"T.v room/11.png", 46, 50, false},          {"T.v room/12.png", 60, 38, false},
    {"T.v room/13.png", 40, 44, false},          {"bath room/jaru.png", 110, 230, false},
    {"bath room/paint.png", 120, 170, false},    {"bath room/hand.png", 76, 150, false},
};

}  // namespace assetpack
