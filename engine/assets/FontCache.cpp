#include "engine/assets/FontCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { removeAll(); }

TTF_Font* FontCache::font(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logError("cannot load font \"%s\": %s", path.c_str(), TTF_GetError());
    } else {
        SDL_ClearError();
        font = TTF_OpenFont(assetPath(path).c_str(), pointSize);
        if (!font) logError("cannot load font \"%s\": %s", path.c_str(), TTF_GetError());
    }
    fonts_.emplace(key, font);
    return font;
}

void FontCache::removeAll() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

}  // namespace engine
