// Pictures by asset path, decoded once while something uses them. A picture that cannot
// be loaded logs one error naming the path and the reason, and yields the pack manifest's
// placeholder of its listed size, or no texture (the sprite stays empty) when the manifest
// lists none.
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
    // Drops the pictures nothing but the cache holds (no live node uses them); failed
    // paths stay with their placeholders, so they are neither read nor reported again.
    void removeUnused();
    size_t size() const { return textures_.size(); }

private:
    // A failed path keeps its placeholder or null (`loaded` false), so it is tried once.
    struct Entry {
        std::shared_ptr<Texture> texture;
        bool loaded;
    };
    std::unordered_map<std::string, Entry> textures_;
};

}  // namespace engine
