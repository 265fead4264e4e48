/*
 * Carries a picture from an SDL surface, or from a future that is still producing one, into a
 * texture of one renderer. Pixels are brought to ARGB8888 and held in surface_ until the upload is
 * complete, then freed. The upload runs in one go through forRenderer, or in bands through makeFor
 * and repeated uploadRows calls; both continue from uploadedRows_. The future is collected by
 * resolve, which blocks while it is not ready, so isDecoded is the test to make before a call that
 * must not wait.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
// Reads each pixel as a 32-bit word, so a surface with an alpha channel must have four bytes a
// pixel; convert calls this only on ARGB8888 ones.
bool allPixelsOpaque(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format)) return true;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & surface->format->Amask) != surface->format->Amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// On the software renderer a texture is made streaming, so that turned and scaled pictures
// can read its pixels (see SoftwareBlitter); it is the same surface there, drawn as fast.
SDL_Texture* createTexture(SDL_Renderer* renderer, int width, int height) {
    const int access = isSoftwareRenderer(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
}

}  // namespace

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void DecodedPixels::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

// Takes ownership of the surface: an ARGB8888 one is adopted, another is copied and then freed
// even if the conversion fails. Null gives an empty result with no error text.
DecodedPixels Texture::convert(SDL_Surface* surface) {
    DecodedPixels pixels;
    if (!surface) return pixels;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        pixels.surface.reset(surface);
    } else {
        pixels.surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(surface);
    }
    if (pixels.surface)
        pixels.opaque = allPixelsOpaque(pixels.surface.get());
    else
        pixels.error = "cannot convert its pixels";
    return pixels;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    DecodedPixels pixels = convert(surface);
    if (!pixels.surface) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(pixels.surface->w, pixels.surface->h));
    texture->takePixels(std::move(pixels));
    return texture;
}

std::shared_ptr<Texture> Texture::fromPendingPixels(int width, int height, std::future<DecodedPixels> pixels) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->pending_ = std::move(pixels);
    return texture;
}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::takePixels(DecodedPixels pixels) {
    if (surface_) SDL_FreeSurface(surface_);
    opaque_ = pixels.opaque;
    surface_ = pixels.surface.release();
    problem_ = std::move(pixels.error);
}

void Texture::resolve() {
    if (!pending_.valid()) return;
    // get() leaves the future invalid, so later calls return at the check above.
    DecodedPixels pixels = pending_.get();
    // The size was fixed before the pixels arrived, and uploadRows reads width_ by height_ pixels,
    // so a smaller surface would be read past its end.
    if (pixels.surface && (pixels.surface->w != width_ || pixels.surface->h != height_))
        pixels = {nullptr, false, "its pixels do not match the size in its header"};
    takePixels(std::move(pixels));
}

const std::string& Texture::pixelProblem() {
    resolve();
    return problem_;
}

void Texture::replacePixels(SDL_Surface* surface) {
    if (isUploaded()) {
        SDL_FreeSurface(surface);
        return;
    }
    // Collected first, or a later resolve would put the pending pixels over the replacement.
    resolve();
    DecodedPixels pixels = convert(surface);
    if (!pixels.surface || pixels.surface->w != width_ || pixels.surface->h != height_) return;
    takePixels(std::move(pixels));
    // Rows of the former picture may already be in the texture, so the upload starts again from
    // the top.
    uploadedRows_ = 0;
}

bool Texture::isDecoded() const {
    return !pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::isOpaque() {
    resolve();
    return opaque_;
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer) {
    if (!isUploaded()) {
        resolve();
        if (!surface_ || !makeFor(renderer)) return nullptr;
        uploadRows(height_);
        if (!isUploaded()) return nullptr;
    }
    // An SDL texture belongs to the renderer that created it, so another renderer gets null.
    return owner_ == renderer ? texture_ : nullptr;
}

bool Texture::makeFor(SDL_Renderer* renderer) {
    if (texture_) return owner_ == renderer;
    if (!renderer) return false;
    texture_ = createTexture(renderer, width_, height_);
    if (!texture_) return false;
    owner_ = renderer;
    uploadedRows_ = 0;
    return true;
}

int Texture::uploadRows(int rows) {
    if (!texture_ || isUploaded() || rows <= 0 || !isDecoded()) return 0;
    resolve();
    if (!surface_) return 0;
    // The last band is cut to what remains: with a height of 100 and 64 rows a call, 64 are sent,
    // then 36.
    const int count = std::min(rows, height_ - uploadedRows_);
    const SDL_Rect band{0, uploadedRows_, width_, count};
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels) + uploadedRows_ * surface_->pitch;
    if (SDL_UpdateTexture(texture_, &band, pixels, surface_->pitch) != 0) return 0;
    uploadedRows_ += count;
    if (isUploaded()) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return count;
}

}  // namespace engine
