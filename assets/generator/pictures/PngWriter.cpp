/*
 * Turns cairo's pixels into straight RGBA and encodes them with libpng in memory, so a file is
 * opened only once the whole PNG exists. The libpng callbacks reach their C++ objects through the
 * io and error pointers: the vector gathers the output, the string takes the message. An error
 * leaves by longjmp to the setjmp in writeRows, which is why the row table and the byte vector
 * belong to its caller. Between encodePng and writePng, an empty vector is the sign of failure.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstring>
#include <fstream>

namespace pictures {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// libpng does not allow an error handler to return, so this one stores the text first and then
// jumps.
void keepMessage(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
// Alpha must not be zero.
uint8_t unpremultiply(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

}  // namespace

PngEncoding packEncoding() { return {PNG_FILTER_NONE, 9}; }

PngEncoding adaptiveEncoding() { return {PNG_ALL_FILTERS, 6}; }

RgbaPicture fromPremultipliedArgb(const uint8_t* data, int width, int height, int stride) {
    RgbaPicture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    uint8_t* out = picture.pixels.data();
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, out += 4) {
            uint32_t argb;
            // Read as one native 32-bit word, so the shifts below find the same channels on either
            // byte order and the row needs no alignment.
            std::memcpy(&argb, row + x * 4, 4);
            const uint32_t alpha = argb >> 24;
            if (alpha == 0) {
                std::memset(out, 0, 4);
                continue;
            }
            out[0] = unpremultiply((argb >> 16) & 0xff, alpha);
            out[1] = unpremultiply((argb >> 8) & 0xff, alpha);
            out[2] = unpremultiply(argb & 0xff, alpha);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    return picture;
}

namespace {

// libpng reports errors by longjmp: nothing here needs unwinding.
bool writeRows(png_structp png, png_infop info, const RgbaPicture& picture, const PngEncoding& encoding,
               png_bytep* rows, std::vector<uint8_t>* bytes) {
    // An error in a call below comes back here with a nonzero value, so this has to run before
    // them.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, bytes, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, encoding.filters);
    png_set_compression_level(png, encoding.compressionLevel);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

std::vector<uint8_t> encodePng(const RgbaPicture& picture, const PngEncoding& encoding, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keepMessage, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return {};
    }
    std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
    // The rows point into the picture's own pixels, which must outlive the write; libpng's row
    // type is not const.
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(picture.pixels.data() + y * static_cast<size_t>(picture.width) * 4);
    std::vector<uint8_t> bytes;
    // A failed write may leave part of a PNG behind, which would otherwise pass for a result.
    if (!writeRows(png, info, picture, encoding, rows.data(), &bytes)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string writePng(const RgbaPicture& picture, const PngEncoding& encoding, const std::filesystem::path& path) {
    std::string error;
    const std::vector<uint8_t> bytes = encodePng(picture, encoding, error);
    if (bytes.empty()) return error;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file ? std::string() : "cannot write the file";
}

}  // namespace pictures
