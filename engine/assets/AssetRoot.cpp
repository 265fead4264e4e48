/*
 * Keeps one asset root for the whole program and converts between asset paths and file-system
 * paths by adding or removing it. Joining does not check the path; assetPathProblem is a separate
 * call.
 */
#include "engine/assets/AssetRoot.h"

namespace engine {
namespace {
std::string& root() {
    static std::string value = ".";
    return value;
}
}  // namespace

void setAssetRoot(std::string directory) {
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    // "pack//" is kept as "pack", while "/" stays as it is and an empty name means the current
    // folder.
    root() = directory.empty() ? std::string(".") : std::move(directory);
}

const std::string& assetRoot() { return root(); }

std::string assetPath(std::string_view relativePath) {
    std::string path = root();
    path += '/';
    path += relativePath;
    return path;
}

std::string assetPathProblem(std::string_view relativePath) {
    if (relativePath.empty()) return "no path";
    if (relativePath.front() == '/') return "outside the asset pack (an absolute path)";
    for (size_t start = 0; start <= relativePath.size();) {
        size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        // Compares whole segments: "a/../b" is refused, but "a..b" passes.
        if (relativePath.substr(start, end - start) == "..") return "outside the asset pack (a '..' in the path)";
        start = end + 1;
    }
    return {};
}

std::string packRelativePath(std::string_view fileSystemPath) {
    // The slash belongs to the prefix, so that with root "pack" a path in "pack2" is left alone.
    const std::string prefix = root() + '/';
    if (fileSystemPath.starts_with(prefix)) fileSystemPath.remove_prefix(prefix.size());
    return std::string(fileSystemPath);
}

}  // namespace engine
