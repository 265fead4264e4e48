// Where a picture of the built pack is drawn: the box around its pixels that are not
// transparent, for tests that check art fits where a room lays it out.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

// Rows counted from the top, columns from the left; -1 when nothing is drawn.
struct DrawnArea {
    int width = 0, height = 0;
    int left = -1, right = -1, top = -1, bottom = -1;
};

inline DrawnArea drawnArea(const std::string& packPath) {
    DrawnArea area;
    SDL_Surface* loaded = IMG_Load((std::string(TIDY_ASSET_DIR) + "/" + packPath).c_str());
    if (!loaded) return area;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    area.width = picture->w;
    area.height = picture->h;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            if ((row[x] >> 24) <= 16) continue;  // faint antialiasing does not count
            if (area.top < 0) area.top = y;
            area.bottom = y;
            if (area.left < 0 || x < area.left) area.left = x;
            if (x > area.right) area.right = x;
        }
    }
    SDL_FreeSurface(picture);
    return area;
}
