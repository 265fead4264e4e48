#include "engine/assets/TextureCacheDecoder.h"

#include "engine/assets/ImageFile.h"

#include <algorithm>

namespace engine {
namespace {

// Browsers run the game on one thread unless it is built for threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif

// A scene's pictures spread over a few workers; the main thread keeps a core of its own.
constexpr unsigned kMaxWorkers = 3;

DecodedPixels decodePixels(const std::string& bytes) {
    auto decoded = decodeImageBytes(bytes);
    if (auto* error = std::get_if<ImageError>(&decoded)) return {nullptr, false, error->reason};
    return Texture::convert(std::get<SDL_Surface*>(decoded));
}

}  // namespace

TextureCacheDecoder& TextureCacheDecoder::shared() {
    static TextureCacheDecoder decoder;
    return decoder;
}

TextureCacheDecoder::TextureCacheDecoder() {
    if (!kHasThreads) return;
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < std::min(kMaxWorkers, cores - 1); ++i) workers_.emplace_back([this] { work(); });
}

TextureCacheDecoder::~TextureCacheDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::future<DecodedPixels> TextureCacheDecoder::decode(std::string bytes) {
    if (workers_.empty())
        return std::async(std::launch::deferred, [bytes = std::move(bytes)] { return decodePixels(bytes); });
    std::packaged_task<DecodedPixels()> task([bytes = std::move(bytes)] { return decodePixels(bytes); });
    std::future<DecodedPixels> pixels = task.get_future();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    return pixels;
}

void TextureCacheDecoder::work() {
    for (;;) {
        std::packaged_task<DecodedPixels()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
}

}  // namespace engine
