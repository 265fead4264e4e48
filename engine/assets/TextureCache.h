// Pictures by asset path, decoded once. A picture that cannot be loaded logs one error
// naming the path and the reason, and yields the pack manifest's placeholder of its
// listed size, or no texture (the sprite stays empty) when the manifest lists none.
#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    std::shared_ptr<Texture> addImage(const std::string& assetPath);
    void removeAll() { textures_.clear(); }
    size_t size() const { return textures_.size(); }

private:
    // A failed path maps to its placeholder or null, so it is reported once.
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
