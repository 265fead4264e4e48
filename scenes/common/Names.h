// The names scenes give: of the entries of a member list and of numbered pictures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "items[0]" for the first entry of `items`.
inline std::string listEntry(std::string_view list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// A numbered picture's path: the number stands in place of the "%d" of `format` (a
// format without one is returned as it is).
inline std::string numbered(std::string_view format, size_t number) {
    std::string path(format);
    if (const size_t at = path.find("%d"); at != std::string::npos) path.replace(at, 2, std::to_string(number));
    return path;
}
