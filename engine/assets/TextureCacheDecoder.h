// Decodes the texture cache's pictures on worker threads, so that building a scene reads
// its files but does not wait for their pixels: those are decoded while the scene's first
// frames run (during a transition, behind the outgoing scene). Where the platform has no
// threads, a picture is decoded when its pixels are first needed instead.
#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TextureCacheDecoder {
public:
    static TextureCacheDecoder& shared();
    ~TextureCacheDecoder();

    // The pixels of a picture file's bytes, in the texture's format.
    std::future<DecodedPixels> decode(std::string bytes);

private:
    TextureCacheDecoder();
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<DecodedPixels()>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine
