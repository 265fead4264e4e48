// Pictures by asset path, decoded once while something uses them. A picture that cannot
// be loaded logs one error naming the path and the reason, and yields the pack manifest's
// placeholder of its listed size, or no texture (the sprite stays empty) when the manifest
// lists none.
//
// A PNG file is read and checked at once (its size comes from its header), and its pixels
// are decoded on worker threads while the frame goes on; the director waits for the frame's
// pictures at the start of the next frame, where damaged pixels are reported and replaced
// by the placeholder. A draw before then waits for the pixels it needs.
#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureCache {
public:
    std::shared_ptr<Texture> addImage(const std::string& assetPath);
    void removeAll() {
        textures_.clear();
        decoding_.clear();
    }
    // Drops the pictures nothing but the cache holds (no live node uses them); failed
    // paths stay with their placeholders, so they are neither read nor reported again.
    void removeUnused();
    size_t size() const { return textures_.size(); }
    // Waits for the pictures still being decoded and reports those that failed.
    void finishDecoding();

private:
    // A failed path keeps its placeholder or null (`loaded` false), so it is tried once.
    struct Entry {
        std::shared_ptr<Texture> texture;
        bool loaded;
    };
    std::unordered_map<std::string, Entry> textures_;
    struct Decoding {
        std::string path;
        std::weak_ptr<Texture> texture;
    };
    std::vector<Decoding> decoding_;
};

}  // namespace engine
