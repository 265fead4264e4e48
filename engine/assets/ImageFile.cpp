#include "engine/assets/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

uint32_t readBigEndian(std::string_view bytes, size_t at) {
    return (uint32_t{static_cast<uint8_t>(bytes[at])} << 24) | (uint32_t{static_cast<uint8_t>(bytes[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>(bytes[at + 2])} << 8) | uint32_t{static_cast<uint8_t>(bytes[at + 3])};
}

}  // namespace

std::string checkPngStructure(std::string_view bytes) {
    size_t at = kPngSignature.size();
    bool first = true;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = readBigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (first && type != "IHDR") return "damaged PNG (no header chunk)";
        first = false;
        if (length > bytes.size() - at - 12) return "truncated PNG (a chunk runs past the end of the file)";
        if (type == "IEND") return {};
        at += 12 + length;
    }
    return "truncated PNG (no end chunk)";
}

std::variant<SDL_Surface*, ImageError> decodeImageFile(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return ImageError{"no such file"};
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return ImageError{"empty file"};
    if (bytes.compare(0, kPngSignature.size(), kPngSignature) == 0)
        if (std::string problem = checkPngStructure(bytes); !problem.empty()) return ImageError{problem};
    SDL_ClearError();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        const char* reason = SDL_GetError();
        return ImageError{reason && *reason ? reason : "unreadable picture"};
    }
    return surface;
}

}  // namespace engine
