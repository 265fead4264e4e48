#include "engine/assets/TextureCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/ImageFile.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    std::shared_ptr<Texture> texture;
    auto decoded = decodeImageFile(assetPath(path));
    if (auto* error = std::get_if<ImageError>(&decoded))
        logError("cannot load image \"%s\": %s", path.c_str(), error->reason.c_str());
    else if (!(texture = Texture::fromSurface(std::get<SDL_Surface*>(decoded))))
        logError("cannot load image \"%s\": cannot convert its pixels", path.c_str());
    textures_.emplace(path, texture);
    return texture;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

}  // namespace engine
