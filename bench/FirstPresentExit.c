/* Preloaded into a program whose launch is timed as a whole process: the program ends, at
 * once and successfully, when its first frame has been presented. */
#define _GNU_SOURCE
#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    void (*present)(SDL_Renderer*);
    *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (present) present(renderer);
    _exit(present ? 0 : 3);
}
