#include "engine/assets/ImageFile.h"

#include "engine/assets/PackManifest.h"
#include "engine/core/ByteOrder.h"
#include "engine/core/FileBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

std::string& target(SDL_RWops* stream) { return *static_cast<std::string*>(stream->hidden.unknown.data1); }

// The header chunk comes first: length 13, "IHDR", width and height (big-endian).
std::string checkPngHeader(std::string_view bytes) {
    constexpr size_t kHeaderEnd = 8 + 8 + 13 + 4;
    if (bytes.size() < kHeaderEnd) return "truncated PNG (no complete header chunk)";
    if (bytes.substr(12, 4) != "IHDR" || readBigEndian(bytes, 8) != 13) return "damaged PNG (no header chunk)";
    const uint32_t width = readBigEndian(bytes, 16), height = readBigEndian(bytes, 20);
    if (width == 0 || height == 0) return "damaged PNG (no pixels)";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than " +
               std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
    return {};
}

// A write-only stream that appends to a string.
SDL_RWops* memoryWriter(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* s) -> Sint64 { return static_cast<Sint64>(target(s).size()); };
    stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 { return static_cast<Sint64>(target(s).size()); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        target(s).append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

struct PngInput {
    std::string_view bytes;
    size_t at = 0;
};

void readPngBytes(png_structp png, png_bytep out, size_t length) {
    auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > input->bytes.size() - input->at) png_error(png, "truncated PNG");
    std::memcpy(out, input->bytes.data() + input->at, length);
    input->at += length;
}

[[noreturn]] void failPng(png_structp png, png_const_charp message) {
    SDL_SetError("damaged PNG (%s)", message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// Decodes the picture into `surface` (made here) as 8-bit BGRA bytes (the textures' ARGB8888
// on a little-endian machine, so that nothing converts them again) whatever the file's
// colour type and depth, without gamma correction; false, with SDL's error set, on a fault.
// libpng leaves this function by longjmp on a fault, so nothing in it has a destructor.
bool readPng(png_structp png, png_infop info, PngInput& input, SDL_Surface*& surface) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &input, readPngBytes);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC-32 already covers the compressed pixels; zlib's second checksum of
    // the inflated ones would cost a quarter of the decode.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_set_strip_16(png);
    png_set_expand(png);  // palettes, low bit depths and transparency chunks to full channels
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png_get_image_width(png, info)),
                                       static_cast<int>(png_get_image_height(png, info)), 32, SDL_PIXELFORMAT_BGRA32);
    if (!surface) return false;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < surface->h; ++y)
            png_read_row(png, static_cast<png_bytep>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                         nullptr);
    return true;
}

}  // namespace

std::string savePngFile(SDL_Surface* surface, const std::string& path) {
    std::string bytes;
    SDL_RWops* stream = memoryWriter(bytes);
    SDL_ClearError();
    if (!stream || IMG_SavePNG_RW(surface, stream, 1) != 0 || bytes.empty()) {
        const char* reason = SDL_GetError();
        return std::string("cannot encode the picture: ") + (reason && *reason ? reason : "no PNG written");
    }
    return writeFileBytes(path, bytes);
}

std::string checkPngStructure(std::string_view bytes) {
    if (std::string problem = checkPngHeader(bytes); !problem.empty()) return problem;
    size_t at = kPngSignature.size();
    while (at + 12 <= bytes.size()) {
        const uint32_t length = readBigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return "truncated PNG (a chunk runs past the end of the file)";
        if (type == "IEND") return {};
        at += 12 + length;
    }
    return "truncated PNG (no end chunk)";
}

std::variant<ImageBytes, ImageError> readImageFile(const std::string& fileName) {
    auto read = readPackFile(fileName, kMaxPictureFileBytes);
    if (auto* error = std::get_if<FileReadError>(&read)) return ImageError{error->reason};
    ImageBytes image{std::move(std::get<std::string>(read))};
    if (image.bytes.empty()) return ImageError{"empty file"};
    // Only PNG reaches a decoder: the image library would take other formats by their
    // content, with no size check (an SVG or PNM header can claim any size).
    if (!image.bytes.starts_with(kPngSignature)) return ImageError{"not a PNG picture"};
    if (std::string problem = checkPngStructure(image.bytes); !problem.empty()) return ImageError{problem};
    image.width = static_cast<int>(readBigEndian(image.bytes, 16));
    image.height = static_cast<int>(readBigEndian(image.bytes, 20));
    return image;
}

// Decoded with libpng itself rather than through SDL_image, which would load the decoders
// of every picture format it knows at the game's launch.
std::variant<SDL_Surface*, ImageError> decodeImageBytes(const std::string& bytes) {
    SDL_ClearError();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngInput input{bytes};
    SDL_Surface* surface = nullptr;
    const bool decoded = info && readPng(png, info, input, surface);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) {
        SDL_FreeSurface(surface);
        const char* reason = SDL_GetError();
        return ImageError{reason && *reason ? reason : "unreadable picture"};
    }
    return surface;
}

std::variant<SDL_Surface*, ImageError> decodeImageFile(const std::string& fileName) {
    auto read = readImageFile(fileName);
    if (auto* error = std::get_if<ImageError>(&read)) return *error;
    return decodeImageBytes(std::get<ImageBytes>(read).bytes);
}

}  // namespace engine
