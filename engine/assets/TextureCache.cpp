#include "engine/assets/TextureCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    SDL_ClearError();
    std::shared_ptr<Texture> texture = Texture::fromSurface(IMG_Load(assetPath(path).c_str()));
    if (!texture) {
        const char* reason = SDL_GetError();
        logError("cannot load image \"%s\": %s", path.c_str(), reason && *reason ? reason : "unreadable picture");
    }
    textures_.emplace(path, texture);
    return texture;
}

}  // namespace engine
