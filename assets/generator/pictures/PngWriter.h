// Writes 8-bit RGBA pictures as PNG with a chosen row filter and zlib level.
//
// The pack's pictures use no row filter: the adaptive choice (mostly Paeth and Up on
// this art) saves little space on flat-coloured drawings and makes every decode undo
// the filter row by row, which is the slow part of loading a scene.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pictures {

struct PngEncoding {
    int filters;           // PNG_FILTER_* flags libpng may choose from
    int compressionLevel;  // zlib 0..9
};

// What the pack is written with, and libpng's adaptive default for comparison.
PngEncoding packEncoding();
PngEncoding adaptiveEncoding();

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows of R, G, B, A, not premultiplied
};

// Cairo's premultiplied native-endian ARGB32 rows to straight RGBA, rounded as cairo's own
// PNG writer rounds.
RgbaPicture fromPremultipliedArgb(const uint8_t* data, int width, int height, int stride);

// The PNG file's bytes, or empty with `error` set.
std::vector<uint8_t> encodePng(const RgbaPicture& picture, const PngEncoding& encoding, std::string& error);

// Returns an empty string on success, otherwise what went wrong.
std::string writePng(const RgbaPicture& picture, const PngEncoding& encoding, const std::filesystem::path& path);

}  // namespace pictures
