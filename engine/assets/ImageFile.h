// Decodes a picture file. PNG files are checked chunk by chunk before decoding: the
// decoder underneath ignores short reads and can spin for ever on a cut-off file.
#pragma once

#include <string>
#include <string_view>
#include <variant>

struct SDL_Surface;

namespace engine {

struct ImageError {
    std::string reason;
};

// The decoded surface (the caller owns it) or why there is none.
std::variant<SDL_Surface*, ImageError> decodeImageFile(const std::string& fileName);

// Why `bytes` is not a complete PNG chunk stream ending in IEND; empty when it is one.
std::string checkPngStructure(std::string_view bytes);

}  // namespace engine
