// The files the game loads from the asset pack, by relative path, with what the layout
// expects of each. Room work appends its files to these tables.
#pragma once

namespace assetpack {

// A plain aggregate: rows fill it by position as path, width, height, opaque, so the field order
// is part of what the tables rely on. Swapping width and height here would still compile and would
// silently turn 420 by 220 into 220 by 420. The kitchen and laundry headers build their tables
// from this same type.
struct PictureAsset {
    const char* path;
    int width;  // 0 where the layout does not fix the size
    // Left at 0 together with width: the rows Garden/1.png to Garden/26.png have 0, 0, and no row
    // fixes just one of the two.
    int height;
    // True for the backdrops, including the 1920 by 640 garden one; pieces, buttons and overlays
    // keep false because they may have see-through pixels.
    bool opaque;  // full-screen backgrounds must cover every pixel
};

// Gives a range instead of one exact length, so a sound can be replaced by another of similar
// duration. The click, for example, may last from 0.02 to 0.15 seconds.
struct SoundAsset {
    const char* path;
    // Must stay below maxSeconds, or no length could satisfy the row.
    double minSeconds;
    double maxSeconds;
};

// The array length is deduced, so a new row needs no count changed elsewhere, and inline lets
// several sources include the header while sharing one table. Spaces and capitals in a path must
// match the file exactly where file names are case-sensitive.
inline constexpr PictureAsset kPictures[] = {
    {"Main menu/bg.png", 960, 640, true},
    {"Main menu/girl.png", 460, 760, false},
    {"Main menu/close-eye.png", 90, 40, false},
    {"Main menu/TEXT.png", 420, 220, false},
    {"Main menu/play-button.png", 150, 150, false},
    {"Main menu/RATE-US.png", 100, 90, false},
    {"Main menu/MORE-FUN.png", 100, 90, false},
    {"LoadingScene/bg/1.png", 960, 640, true},
    {"LoadingScene/bg/2.png", 960, 640, true},
    {"LoadingScene/bg/3.png", 960, 640, true},
    {"LoadingScene/bg/4.png", 960, 640, true},
    {"LoadingScene/bg/5.png", 960, 640, true},
    {"LoadingScene/bg/6.png", 960, 640, true},
    {"LoadingScene/bar/bgBar.png", 420, 48, false},
    {"LoadingScene/bar/1.png", 412, 36, false},
    {"LoadingScene/bar/2.png", 412, 36, false},
    {"LoadingScene/bar/3.png", 412, 36, false},
    {"LoadingScene/bar/4.png", 412, 36, false},
    {"LoadingScene/bar/5.png", 412, 36, false},
    {"LoadingScene/bar/6.png", 412, 36, false},
    {"Selection scene/bg.png", 960, 640, true},
    {"Selection scene/1.png", 760, 540, false},
    {"Selection scene/2.png", 760, 540, false},
    {"Selection scene/3.png", 760, 540, false},
    {"Selection scene/4.png", 760, 540, false},
    {"Selection scene/5.png", 760, 540, false},
    {"Selection scene/6.png", 760, 540, false},
    {"Selection scene/7.png", 760, 540, false},
    {"Selection scene/next-button.png", 120, 120, false},
    {"Selection scene/back-button.png", 120, 120, false},
    {"Selection scene/tick.png", 120, 120, false},
    {"Main menu/parents-button.png", 64, 64, false},
    {"Home/home-button.png", 72, 72, false},
    {"Garden/next-button1.png", 110, 110, false},
    // The garden room: a backdrop two screens wide, its pieces, tools and buttons.
    {"Garden/bg.png", 1920, 640, true},
    {"Garden/basket.png", 400, 200, false},
    {"Garden/slide.png", 300, 300, false},
    {"Garden/siter.png", 270, 396, false},
    {"Garden/hati.png", 250, 60, false},
    {"Garden/wood1.png", 250, 56, false},
    {"Garden/wood2.png", 250, 56, false},
    {"Garden/n1.png", 20, 44, false},
    {"Garden/n2.png", 20, 44, false},
    {"Garden/n3.png", 20, 44, false},
    {"Garden/hammer.png", 150, 90, false},
    {"Garden/hand.png", 80, 96, false},
    {"Garden/next-button.png", 100, 100, false},
    {"Garden/back-button.png", 100, 100, false},
    {"Garden/Buttons/ui-1.png", 92, 92, false},
    {"Garden/Buttons/ui-2.png", 92, 92, false},
    {"Garden/Buttons/ui-3.png", 92, 92, false},
    {"Garden/1.png", 0, 0, false},
    {"Garden/2.png", 0, 0, false},
    {"Garden/3.png", 0, 0, false},
    {"Garden/4.png", 0, 0, false},
    {"Garden/5.png", 0, 0, false},
    {"Garden/6.png", 0, 0, false},
    {"Garden/7.png", 0, 0, false},
    {"Garden/8.png", 0, 0, false},
    {"Garden/9.png", 0, 0, false},
    {"Garden/10.png", 0, 0, false},
    {"Garden/11.png", 0, 0, false},
    {"Garden/12.png", 0, 0, false},
    {"Garden/13.png", 0, 0, false},
    {"Garden/14.png", 0, 0, false},
    {"Garden/15.png", 0, 0, false},
    {"Garden/16.png", 0, 0, false},
    {"Garden/17.png", 0, 0, false},
    {"Garden/18.png", 0, 0, false},
    {"Garden/19.png", 0, 0, false},
    {"Garden/20.png", 0, 0, false},
    {"Garden/21.png", 0, 0, false},
    {"Garden/22.png", 0, 0, false},
    {"Garden/23.png", 0, 0, false},
    {"Garden/24.png", 0, 0, false},
    {"Garden/25.png", 0, 0, false},
    {"Garden/26.png", 0, 0, false},
};

// Short effects, loaded whole (Mix_LoadWAV).
inline constexpr SoundAsset kEffects[] = {
    {"sound/btnclick.wav", 0.02, 0.15},
    {"sound/sparkle.wav", 0.4, 0.8},
    {"sound/hammering.mp3", 0.2, 0.45},
    {"sound/shower.wav", 2.5, 3.5},
};

// Streamed music (Mix_LoadMUS).
inline constexpr SoundAsset kMusic[] = {
    {"sound/bgmusic(Chillvolution).mp3", 30.0, 60.0},
};

struct FontAsset {
    const char* path;
    // Relative to the same root as path. A font and its licence text form one row, so replacing
    // the font means revisiting both.
    const char* licence;  // shipped beside the font
};

// A further font needs a row with both paths filled in.
inline constexpr FontAsset kFonts[] = {
    {"fonts/arial.ttf", "fonts/LICENSE-LiberationSans.txt"},
};

// Paths alone, with no sizes. The texture a description names is looked up beside the description
// itself, so moving a .plist to another folder also moves the place where its picture is expected.
inline constexpr const char* kParticleDescriptions[] = {
    "ParticalSystem/flowerShine.plist",
    "ParticalSystem/complete.plist",
    "sprayWhite.plist",
};

}  // namespace assetpack
