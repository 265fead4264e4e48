// The names scenes give: of the entries of a member list and of numbered pictures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "items[0]" for the first entry of `items`.
inline std::string listEntry(std::string_view list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// A numbered picture's path: the number stands in place of the "%d" of `format`.
inline std::string numbered(std::string_view format, size_t number) {
    std::string path(format);
    path.replace(path.find("%d"), 2, std::to_string(number));
    return path;
}
