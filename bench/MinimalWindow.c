/* The floor of a window launch: a minimal SDL program that opens a window of the game's size
 * and presents one cleared frame. Built with TIDY_MINIMAL_PICTURES it also decodes the PNG
 * pictures named as its arguments with SDL_image and draws them in that frame: the floor of
 * a first frame that shows pictures. */
#include <SDL.h>
#ifdef TIDY_MINIMAL_PICTURES
#include <SDL_image.h>
#endif

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 960, 640, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
#ifdef TIDY_MINIMAL_PICTURES
    for (int i = 1; i < argc; ++i) {
        SDL_Surface* surface = IMG_Load(argv[i]);
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : NULL;
        if (!texture) return 1;
        const SDL_Rect place = {0, 0, surface->w, surface->h};
        SDL_RenderCopy(renderer, texture, NULL, &place);
        SDL_FreeSurface(surface);
    }
#else
    (void)argc, (void)argv;
#endif
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
