// Which of the pack's files are in place yet. In a browser page the files come after the
// game has started, a bundle at a time, each written under a temporary name and then renamed,
// so a file found at its path with its listed size is whole; everywhere else every file is
// there from the start.
//
// Asked about parts of the pack (folders such as "Bed room", or single files such as
// "sprayWhite.plist", as asset paths), it answers for the files the manifest lists under
// them. A file once found stays found, so asking again costs one look per missing file.
#pragma once

#include "engine/assets/PackManifest.h"

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class PackPresence {
public:
    explicit PackPresence(const PackManifest& manifest) : manifest_(manifest) {}

    // The share of the listed bytes under `parts` whose files are in place, from 0 to 1:
    // 1 when all are, when the manifest lists nothing under them, and when its files do not
    // arrive later.
    double presentShare(std::span<const std::string_view> parts);
    bool allPresent(std::span<const std::string_view> parts) { return presentShare(parts) >= 1; }

private:
    bool isPresent(const ManifestEntry& entry);

    const PackManifest& manifest_;
    std::set<std::string, std::less<>> found_;
};

}  // namespace engine
