// SDL_ttf, opened when the game first draws text: the functions of it the game calls,
// each forwarded to the library's own.
#include "engine/assets/LateLibrary.h"

#include <SDL_ttf.h>

namespace {
engine::LateLibrary fonts("libSDL2_ttf-2.0.so.0");
}  // namespace

TIDY_LATE_FUNCTION(fonts, int, TTF_Init, (), (), -1)
TIDY_LATE_FUNCTION(fonts, int, TTF_WasInit, (), (), 0)
TIDY_LATE_FUNCTION(fonts, void, TTF_Quit, (), (), void())
TIDY_LATE_FUNCTION(fonts, TTF_Font*, TTF_OpenFont, (const char* file, int pointSize), (file, pointSize), nullptr)
TIDY_LATE_FUNCTION(fonts, void, TTF_CloseFont, (TTF_Font * font), (font), void())
TIDY_LATE_FUNCTION(fonts, int, TTF_FontHeight, (const TTF_Font* font), (font), 0)
TIDY_LATE_FUNCTION(fonts, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* width, int* height),
                   (font, text, width, height), -1)
TIDY_LATE_FUNCTION(fonts, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color color),
                   (font, text, color), nullptr)
