// Unsigned integers as files store them, most or least significant byte first. The
// caller has checked that the bytes are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// `count` bytes (1 to 4) from `at`, the most significant first.
inline uint32_t readBigEndian(std::string_view bytes, size_t at, size_t count = 4) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

inline uint32_t readLittleEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace engine
