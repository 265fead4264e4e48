// Turns one SVG file into a PNG at the SVG's own width and height.
#pragma once

#include <filesystem>
#include <string>

namespace pictures {

// Returns an empty string on success, otherwise what went wrong.
std::string renderSvgToPng(const std::filesystem::path& svg, const std::filesystem::path& png);

}  // namespace pictures
