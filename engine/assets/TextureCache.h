// Pictures by asset path, decoded once while something uses them. A picture that cannot
// be loaded logs one error naming the path and the reason, and yields the pack manifest's
// placeholder of its listed size, or no texture (the sprite stays empty) when the manifest
// lists none.
//
// A PNG file is read and checked at once (its size comes from its header), and its pixels
// are decoded on worker threads while the frames go on (a new scene's, while its transition
// starts). A draw that needs pixels not decoded yet waits for them. kFramesToDecode frames
// after a picture was asked for its decode is waited for, so that damaged pixels are
// reported (and the placeholder put in) at a frame that does not depend on the threads'
// timing.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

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
    // Pictures asked for in the last kFramesToDecode frames, whose decode may still run.
    bool isDecoding() const { return !decoding_.empty(); }
    static constexpr int kFramesToDecode = 10;
    // A new frame starts: waits for the pictures asked for kFramesToDecode frames ago.
    void nextFrame();
    // Waits for every picture still being decoded and reports those that failed.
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
        uint64_t frame;  // when it was asked for
    };
    void finish(const Decoding& decoding);

    std::deque<Decoding> decoding_;
    uint64_t frame_ = 0;
};

}  // namespace engine
