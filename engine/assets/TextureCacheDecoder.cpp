#include "engine/assets/TextureCacheDecoder.h"

#include "engine/assets/ImageFile.h"

#include <SDL.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
#ifdef __GLIBC__
// Larger than any font glyph or particle buffer, smaller than a 256 × 256 picture.
constexpr int kMapThresholdBytes = 256 * 1024;

// Made as the program loads: glibc fixes its number of heaps for good once more than eight
// threads have made their own, as SDL's and a GL driver's do in a window before the first
// picture is decoded.
struct HeapSettings {
    HeapSettings() {
        // Pixels come and go by the megabyte with every scene, allocated on the workers and
        // freed on the main thread. glibc would raise its mapping threshold after the first
        // such free and then keep them in its heaps, which fragment and grow over long play;
        // a fixed threshold maps every large buffer on its own and gives it back when freed.
        mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
        // Each worker would get a heap of its own, and a buffer freed into one is reused by no
        // other thread: how much those heaps keep depended on which worker decoded what, and
        // grew and swung over long play. One heap for every thread lets each free serve the next.
        mallopt(M_ARENA_MAX, 1);
    }
};
const HeapSettings heapSettings;
#endif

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
            if (stopping_) break;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
    // SDL keeps an error buffer per thread that decodes; it goes with the thread.
    SDL_TLSCleanup();
}

}  // namespace engine
