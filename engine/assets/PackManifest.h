// The asset pack's manifest: one line per file of the pack, written by the build as
// `manifest.txt` at the pack's root, tab-separated (paths may hold spaces):
//
//   PATH <tab> BYTES <tab> WIDTHxHEIGHT or - <tab> CHECKSUM (16 hex digits: CRC-32, then Adler-32)
//
// At start the game checks that every listed file exists with its size (fast: no file
// is read), reporting each one that does not on one error line. When a file is first
// read its bytes are checked against its size and checksum, so a file changed in place
// is refused as damaged. A picture that cannot be loaded is drawn as a placeholder of its
// listed size, so every button keeps its place and every room stays playable.
//
// In a browser page most files arrive after the start (see PackPresence): there the start-up
// check reports only the files that are there with another size, not those still to come.
#pragma once

#include "engine/core/FileBytes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

inline constexpr const char* kManifestFileName = "manifest.txt";

struct ManifestEntry {
    std::string path;
    uint64_t bytes = 0;
    int width = 0, height = 0;  // 0 unless the file is a picture
    uint64_t checksum = 0;
};

struct ManifestError {
    std::string message;  // "LINE: what is wrong"
};

uint64_t packChecksum(std::string_view bytes);
// The entry for a pack file of these bytes (the picture size read from a PNG header).
ManifestEntry describePackFile(std::string path, std::string_view bytes);
std::string manifestLine(const ManifestEntry& entry);
std::variant<std::vector<ManifestEntry>, ManifestError> parseManifest(std::string_view text);

class PackManifest {
public:
    // Reads `manifest.txt` under the asset root and checks the pack's files against it,
    // one error line per file that is missing or has another size. Without a manifest
    // (a pack made by hand) nothing is checked, with one warning.
    static void loadAndCheck();
    static PackManifest& current();

    // Files may be written into the pack after the start (the browser page's bundles).
    void setFilesArriveLater(bool later) { filesArriveLater_ = later; }
    bool filesArriveLater() const { return filesArriveLater_; }

    void setEntries(std::vector<ManifestEntry> entries);
    const ManifestEntry* find(std::string_view path) const;
    // Why the file at `path` (an asset path) with these bytes is not the one listed:
    // another size or checksum. Empty when it is, or when the manifest does not list it.
    std::string mismatch(std::string_view path, std::string_view bytes) const;
    const std::map<std::string, ManifestEntry, std::less<>>& entries() const { return entries_; }

    // True the first time a problem with `path` is reported, so each file gets one line.
    bool firstReport(const std::string& path) { return reported_.insert(path).second; }

private:
    std::map<std::string, ManifestEntry, std::less<>> entries_;
    std::set<std::string> reported_;
    bool filesArriveLater_ = false;
};

// Reads a file of the pack by its file-system path (as assetPath gives it), like
// readFileBytes, and refuses one whose bytes differ from its manifest entry as damaged.
std::variant<std::string, FileReadError> readPackFile(const std::string& fileSystemPath, size_t limit);

}  // namespace engine
