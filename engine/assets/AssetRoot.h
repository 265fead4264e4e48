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

// Why an asset path may not be loaded: an absolute path or a ".." segment reaches outside
// the pack. Empty for a path inside the pack.
std::string assetPathProblem(std::string_view relativePath);

// A file-system path under the asset root as its asset path, for messages; any other
// path as given.
std::string packRelativePath(std::string_view fileSystemPath);

}  // namespace engine
