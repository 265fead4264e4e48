// A picture uploaded in steps (its texture made, then its rows copied in bands) ends up the
// same as one uploaded in one go, and is never drawn half uploaded.
#include "engine/render/Renderer.h"
#include "support/SolidTexture.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

using namespace engine;

namespace {

// Sizes that no band divides; every pixel differs, alpha included.
constexpr int kPictureWidth = 37, kPictureHeight = 23;

// Red is x * 7, at most 252, and green y * 11, at most 242, so the two alone tell every pixel's
// place and a row copied to the wrong spot shows. Blue, x * y, wraps at 256. The caller owns the
// surface.
SDL_Surface* gradient() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 11), static_cast<Uint8>(x * y),
                            static_cast<Uint8>(255 - x - y));
    return s;
}

// Reads a texture back through a lock, which on the software renderer exposes its own pixels. A
// null texture or a failed lock gives an empty list, which cannot equal expected_.
std::vector<Uint32> pixelsOf(SDL_Texture* texture) {
    std::vector<Uint32> pixels;
    void* data = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &data, &pitch) != 0) return pixels;
    for (int y = 0; y < kPictureHeight; ++y) {
        // Rows are copied one at a time because the pitch may be wider than the picture.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(data) + y * pitch);
        pixels.insert(pixels.end(), row, row + kPictureWidth);
    }
    SDL_UnlockTexture(texture);
    return pixels;
}

}  // namespace

// Gives each test a software renderer and the pixels of a picture uploaded whole, as the standard
// for the stepwise uploads.
class TextureUpload : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(sdl_, nullptr);
        whole_ = Texture::fromSurface(gradient());
        expected_ = pixelsOf(whole_->forRenderer(sdl_));
        // An empty standard would equal the empty list of a failed read, so all 37 * 23 = 851
        // pixels must be there.
        ASSERT_EQ(expected_.size(), size_t{kPictureWidth * kPictureHeight});
    }
    void TearDown() override {
        // The picture goes before the renderer its texture was made for, and the surface last,
        // since the renderer draws into it.
        whole_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::shared_ptr<Texture> whole_;
    std::vector<Uint32> expected_;
};

TEST_F(TextureUpload, InBandsGivesThePixelsOfOneUpload) {
    // One row at a time, a band that leaves a remainder (5, 5, 5, 5, 3), and all 23 rows at once.
    for (int band : {1, 5, kPictureHeight}) {
        SCOPED_TRACE(band);
        auto texture = Texture::fromSurface(gradient());
        ASSERT_TRUE(texture->makeFor(sdl_));
        int rows = 0;
        while (!texture->isUploaded()) {
            const int copied = texture->uploadRows(band);
            // Also ends the loop: an upload that stopped making progress would otherwise spin for
            // ever.
            ASSERT_GT(copied, 0);
            rows += copied;
        }
        EXPECT_EQ(rows, kPictureHeight);
        // Once all rows are up, a further call copies nothing instead of starting again.
        EXPECT_EQ(texture->uploadRows(band), 0);
        EXPECT_EQ(pixelsOf(texture->forRenderer(sdl_)), expected_);
    }
}

TEST_F(TextureUpload, APartlyUploadedPictureIsCompletedBeforeItIsDrawn) {
    const auto drawn = [this](Texture& texture) {
        Renderer renderer(sdl_, {kPictureWidth, kPictureHeight}, {kPictureWidth, kPictureHeight});
        // Both drawings share target_, so black wipes the one before; otherwise rows left over
        // from it could hide missing ones.
        renderer.clear({0, 0, 0, 255});
        renderer.drawTexture(texture, Rect(0, 0, kPictureWidth, kPictureHeight), {kPictureWidth, kPictureHeight},
                             AffineTransform::identity(), 255, {255, 255, 255}, BlendMode::Normal);
        SDL_RenderPresent(sdl_);
        std::vector<Uint32> pixels;
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) pixels.push_back(pixelAt(target_, x, y));
        return pixels;
    };
    auto texture = Texture::fromSurface(gradient());
    ASSERT_TRUE(texture->makeFor(sdl_));
    // Leaves 20 of the 23 rows without their pixels when drawing begins.
    ASSERT_EQ(texture->uploadRows(3), 3);
    EXPECT_FALSE(texture->isUploaded());
    const std::vector<Uint32> partly = drawn(*texture);
    // Drawing itself finished the upload; nothing else was called in between.
    EXPECT_TRUE(texture->isUploaded());
    EXPECT_EQ(partly, drawn(*whole_));
}

TEST_F(TextureUpload, RowsWaitForNoPixelsAndAMadeTextureTakesAPlaceholder) {
    std::promise<DecodedPixels> decoded;
    auto texture = Texture::fromPendingPixels(kPictureWidth, kPictureHeight, decoded.get_future());
    ASSERT_TRUE(texture->makeFor(sdl_));  // its size is known before its pixels
    // The promise is still unfulfilled: the call reports no rows rather than blocking on the
    // future.
    EXPECT_EQ(texture->uploadRows(kPictureHeight), 0);
    // The decoding ends without a surface, so there are still no rows to copy and forRenderer
    // gives null, although the texture has already been made.
    decoded.set_value({nullptr, false, "damaged"});
    EXPECT_EQ(texture->uploadRows(kPictureHeight), 0);
    EXPECT_EQ(texture->forRenderer(sdl_), nullptr);
    // Replacement pixels of the same size make the picture drawable again, with none of the
    // failure left over.
    texture->replacePixels(gradient());
    EXPECT_EQ(pixelsOf(texture->forRenderer(sdl_)), expected_);
}
