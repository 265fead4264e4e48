// Decodes a picture file, which must be a PNG. It is checked before decoding: the
// header's size against the texture limit (so a picture claiming a huge size allocates
// nothing), then chunk by chunk, since the decoder underneath ignores short reads and can
// spin for ever on a cut-off file. Any other format is refused unread by any decoder.
#pragma once

#include <string>
#include <string_view>
#include <variant>

struct SDL_Surface;

namespace engine {

// The eight bytes every PNG file starts with.
inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

struct ImageError {
    std::string reason;
};

// The largest picture side the engine takes: what every renderer it runs on can hold.
inline constexpr int kMaxPictureSide = 4096;
// A picture file larger than this is refused unread (a 4096 × 4096 PNG of noise is ~64 MB).
inline constexpr size_t kMaxPictureFileBytes = 80 * 1024 * 1024;

// A picture file read and checked (a PNG, its size from its header within the limits),
// its pixels not decoded yet.
struct ImageBytes {
    std::string bytes;
    int width = 0, height = 0;
};
std::variant<ImageBytes, ImageError> readImageFile(const std::string& fileName);
// The decoded surface of a file's bytes (the caller owns it; BGRA bytes, the textures' own
// format on a little-endian machine) or why there is none.
std::variant<SDL_Surface*, ImageError> decodeImageBytes(const std::string& bytes);
// Both steps at once.
std::variant<SDL_Surface*, ImageError> decodeImageFile(const std::string& fileName);

// Writes `surface` as a PNG file at `path`. Empty on success, else why not: the picture is
// encoded in memory first, so that a write that fails (a full disk, /dev/full) is reported
// rather than lost in the encoder's unchecked writes.
std::string savePngFile(SDL_Surface* surface, const std::string& path);

// Why the PNG in `bytes` may not be decoded: a missing or damaged header, a width or
// height of 0 or above kMaxPictureSide, or a chunk stream that does not end in IEND.
// Empty when it may. Reads nothing beyond `bytes` and allocates nothing.
std::string checkPngStructure(std::string_view bytes);

}  // namespace engine
