#include "engine/assets/PackPresence.h"

#include "engine/assets/AssetRoot.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// The folder `part` itself holds `path`, or `part` names that very file.
bool isUnder(std::string_view path, std::string_view part) {
    return path.starts_with(part) && (path.size() == part.size() || path[part.size()] == '/');
}

}  // namespace

double PackPresence::presentShare(std::span<const std::string_view> parts) {
    // A pack whose files are all there from the start needs no look at them.
    if (!manifest_.filesArriveLater()) return 1;
    uint64_t listed = 0;
    uint64_t present = 0;
    const auto& entries = manifest_.entries();
    for (std::string_view part : parts) {
        for (auto it = entries.lower_bound(part); it != entries.end() && it->first.starts_with(part); ++it) {
            if (!isUnder(it->first, part)) continue;
            listed += it->second.bytes;
            if (isPresent(it->second)) present += it->second.bytes;
        }
    }
    return listed == 0 ? 1.0 : static_cast<double>(present) / static_cast<double>(listed);
}

bool PackPresence::isPresent(const ManifestEntry& entry) {
    if (found_.contains(entry.path)) return true;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(assetPath(entry.path), ec);
    if (ec || size != entry.bytes) return false;
    found_.insert(entry.path);
    return true;
}

}  // namespace engine
