// The game's icon as the window shows it: the installed 256 × 256 icon's PNG bytes,
// built into the binary (the build renders it, cmake/EmbedFile.cmake embeds it).
#pragma once

#include <string_view>

std::string_view windowIconPng();
