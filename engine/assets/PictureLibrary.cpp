// SDL_image, opened when the game first writes a PNG (screenshots and traced pictures; it
// decodes with libpng itself): the function of it the game calls, forwarded to the library's own.
#include "engine/assets/LateLibrary.h"

#include <SDL_image.h>

namespace {
engine::LateLibrary pictures("libSDL2_image-2.0.so.0");
}  // namespace

TIDY_LATE_FUNCTION(pictures, int, IMG_SavePNG_RW, (SDL_Surface * surface, SDL_RWops* destination, int freeDestination),
                   (surface, destination, freeDestination), -1)
