#include "engine/assets/FontCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/MediaFileCheck.h"
#include "engine/assets/PackManifest.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>

namespace engine {

namespace {

// A font file that lies outside the pack or is cut short: the library would read what
// is there and draw garbage, or read past what it was given.
std::string fontFileProblem(const std::string& path) {
    if (std::string problem = assetPathProblem(path); !problem.empty()) return problem;
    auto bytes = readPackFile(assetPath(path), kMaxMediaFileBytes);
    if (auto* error = std::get_if<FileReadError>(&bytes)) return error->reason;
    return checkTtfStructure(std::get<std::string>(bytes));
}

}  // namespace

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { removeAll(); }

TTF_Font* FontCache::font(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const std::string problem = fontFileProblem(path); !problem.empty()) {
        logError("cannot load font \"%s\": %s", path.c_str(), problem.c_str());
    } else if (!TTF_WasInit() && TTF_Init() != 0) {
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
