#include "engine/assets/TextureCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/PackManifest.h"
#include "engine/assets/TextureCacheDecoder.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

// A picture the pack lists but that cannot be loaded: a magenta and white checkerboard
// in a dark frame, at the listed size, plainly not part of the art.
SDL_Surface* placeholderPixels(const ManifestEntry* entry) {
    if (!entry || entry->width <= 0 || entry->width > kMaxPictureSide || entry->height <= 0 ||
        entry->height > kMaxPictureSide)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, entry->width, entry->height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const Uint32 frame = SDL_MapRGB(surface->format, 60, 30, 60), magenta = SDL_MapRGB(surface->format, 230, 0, 200),
                 white = SDL_MapRGB(surface->format, 255, 255, 255);
    constexpr int kSquare = 16, kFrame = 3;
    SDL_FillRect(surface, nullptr, frame);
    for (int y = kFrame; y < entry->height - kFrame; y += kSquare)
        for (int x = kFrame; x < entry->width - kFrame; x += kSquare) {
            SDL_Rect square{x, y, std::min(kSquare, entry->width - kFrame - x),
                            std::min(kSquare, entry->height - kFrame - y)};
            SDL_FillRect(surface, &square, ((x + y) / kSquare) % 2 ? magenta : white);
        }
    return surface;
}

// One line for a picture that cannot be loaded; a listed file already reported by the
// start-up check gets none. Returns its pack entry, if listed.
const ManifestEntry* reportFailure(const std::string& path, const std::string& problem) {
    PackManifest& manifest = PackManifest::current();
    const ManifestEntry* listed = manifest.find(path);
    if (!listed || manifest.firstReport(path)) logError("cannot load image \"%s\": %s", path.c_str(), problem.c_str());
    return listed;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.texture;
    std::shared_ptr<Texture> texture;
    std::string problem = assetPathProblem(path);
    if (problem.empty()) {
        auto read = readImageFile(assetPath(path));
        if (auto* error = std::get_if<ImageError>(&read)) {
            problem = error->reason;
        } else {
            // A checked PNG of known size: its pixels are decoded on a worker thread.
            ImageBytes& image = std::get<ImageBytes>(read);
            texture = Texture::fromPendingPixels(image.width, image.height,
                                                 TextureCacheDecoder::shared().decode(std::move(image.bytes)));
            decoding_.push_back({path, texture, frame_});
        }
    }
    const bool loaded = texture != nullptr;
    if (!loaded) texture = Texture::fromSurface(placeholderPixels(reportFailure(path, problem)));
    textures_.emplace(path, Entry{texture, loaded});
    return texture;
}

void TextureCache::finish(const Decoding& decoding) {
    const std::shared_ptr<Texture> texture = decoding.texture.lock();
    if (!texture) return;
    if (const std::string& problem = texture->pixelProblem(); !problem.empty()) {
        texture->replacePixels(placeholderPixels(reportFailure(decoding.path, problem)));
        if (auto it = textures_.find(decoding.path); it != textures_.end()) it->second.loaded = false;
    }
}

void TextureCache::nextFrame() {
    ++frame_;
    while (!decoding_.empty() && decoding_.front().frame + kFramesToDecode <= frame_) {
        finish(decoding_.front());
        decoding_.pop_front();
    }
}

void TextureCache::finishDecoding() {
    for (const Decoding& decoding : decoding_) finish(decoding);
    decoding_.clear();
}

void TextureCache::removeUnused() {
    const auto unused = [this](const std::string& path) {
        const auto it = textures_.find(path);
        return it != textures_.end() && it->second.texture.use_count() == 1;
    };
    // An unused picture still being decoded is waited for first, so that damage is still reported.
    std::erase_if(decoding_, [&](const Decoding& decoding) {
        if (!unused(decoding.path)) return false;
        finish(decoding);
        return true;
    });
    std::erase_if(textures_, [](const auto& entry) {
        const auto& [texture, loaded] = entry.second;
        return loaded && texture.use_count() == 1;
    });
}

}  // namespace engine
