/* The floor of a window launch: a minimal SDL program that opens a window of the game's size
 * and presents one cleared frame. Built with TIDY_MINIMAL_PICTURES it also decodes the PNG
 * pictures named as its arguments with SDL_image and draws them in that frame: the floor of
 * a first frame that shows pictures. Built with TIDY_MINIMAL_TEXTURES it makes textures of
 * the sizes named as its arguments ("WIDTHxHEIGHT") from pixels already in memory and draws
 * them: the floor of showing pictures of those sizes at all, with nothing read or decoded. */
#include <SDL.h>
#ifdef TIDY_MINIMAL_PICTURES
#include <SDL_image.h>
#endif
#ifdef TIDY_MINIMAL_TEXTURES
#include <stdio.h>
#endif

#if defined(TIDY_MINIMAL_PICTURES) || defined(TIDY_MINIMAL_TEXTURES)
/* One picture drawn at its own size: a texture made from `surface`, which it frees. */
static int drawPicture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : NULL;
    if (!texture) return 0;
    const SDL_Rect place = {0, 0, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, NULL, &place);
    SDL_FreeSurface(surface);
    return 1;
}
#endif

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 960, 640, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    for (int i = 1; i < argc; ++i) {
#if defined(TIDY_MINIMAL_PICTURES)
        if (!drawPicture(renderer, IMG_Load(argv[i]))) return 1;
#elif defined(TIDY_MINIMAL_TEXTURES)
        int w = 0, h = 0;
        if (sscanf(argv[i], "%dx%d", &w, &h) != 2) return 1;
        if (!drawPicture(renderer, SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888))) return 1;
#else
        (void)argv[i];
#endif
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
