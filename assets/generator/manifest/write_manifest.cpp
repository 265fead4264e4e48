// write_manifest PACK_ROOT: lists every file under the pack (but the manifest itself)
// with its size, its picture size and its checksum, in path order, as PACK_ROOT/manifest.txt.
#include "engine/assets/PackManifest.h"
#include "engine/core/FileBytes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PACK_ROOT\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<std::string> paths;
    for (const auto& file : fs::recursive_directory_iterator(root))
        if (file.is_regular_file()) paths.push_back(fs::relative(file.path(), root).generic_string());
    std::sort(paths.begin(), paths.end());
    std::string text;
    for (const std::string& path : paths) {
        if (path == engine::kManifestFileName) continue;
        auto bytes = engine::readFileBytes((root / path).string(), size_t{1} << 31);
        if (auto* error = std::get_if<engine::FileReadError>(&bytes)) {
            std::fprintf(stderr, "write_manifest: %s: %s\n", path.c_str(), error->reason.c_str());
            return 1;
        }
        text += engine::manifestLine(engine::describePackFile(path, std::get<std::string>(bytes))) + '\n';
    }
    std::ofstream(root / engine::kManifestFileName, std::ios::binary) << text;
    return 0;
}
