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
    root() = directory.empty() ? std::string(".") : std::move(directory);
}

const std::string& assetRoot() { return root(); }

std::string assetPath(std::string_view relativePath) {
    std::string path = root();
    path += '/';
    path += relativePath;
    return path;
}

}  // namespace engine
