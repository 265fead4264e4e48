// Assets are looked up by relative path ("Garden/next-button1.png") under one root.
#pragma once

#include <string>
#include <string_view>

namespace engine {

void setAssetRoot(std::string directory);
const std::string& assetRoot();

// The file-system path of an asset; the relative path is used as given (folder names
// may hold spaces and dots).
std::string assetPath(std::string_view relativePath);

}  // namespace engine
