/*
 * Finds the engine key in three steps: the back key's scancode, then a table of named keys, then
 * the range of letters.
 */
#include "engine/platform/sdl/KeyMapping.h"

namespace engine {
namespace {

struct KeyEntry {
    SDL_Keycode sdl;
    KeyCode key;
};

constexpr KeyEntry kNamedKeys[] = {
    {SDLK_ESCAPE, KeyCode::Back},  {SDLK_AC_BACK, KeyCode::Back},  {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Enter}, {SDLK_RETURN2, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter},
    {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},   {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
};

}  // namespace

KeyCode keyCodeFor(const SDL_Keysym& key) {
    // Some platforms report the back key by its position only.
    if (key.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Back;
    for (const KeyEntry& entry : kNamedKeys)
        if (entry.sdl == key.sym) return entry.key;
    // Relies on the letters being consecutive in both enums: SDLK_c is 2 past SDLK_a, so it
    // becomes KeyCode::A plus 2.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key.sym - SDLK_a));
    return KeyCode::Other;
}

}  // namespace engine
