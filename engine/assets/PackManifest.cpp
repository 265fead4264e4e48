/*
 * Turns manifest text into entries keyed by asset path, and compares the pack's files with them at
 * two moments. The start-up check replaces the entries of the one shared manifest and then asks
 * the file system for sizes alone. Later reads go through readPackFile, which loads the whole file
 * and compares size, then checksum, against the same entries. A path the manifest does not list
 * passes, so an empty manifest switches the checks off. The functions that describe a file and
 * format its line produce the same four fields the parser takes.
 */
#include "engine/assets/PackManifest.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/ImageFile.h"
#include "engine/core/ByteOrder.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include <zlib.h>

namespace engine {
namespace {

constexpr size_t kMaxManifestBytes = 16 * 1024 * 1024;

// Accepts a number only when it fills the whole field: an empty field, "12a", a leading space or a
// value too large for the type gives nothing.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text, int base = 10) {
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The fields are views into `line` and live no longer than its text. Empty fields are kept, so
// three tabs give four fields, which parseEntry counts on.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::optional<ManifestEntry> parseEntry(std::string_view line) {
    const auto fields = splitFields(line);
    if (fields.size() != 4 || fields[0].empty()) return std::nullopt;
    ManifestEntry entry;
    entry.path = std::string(fields[0]);
    if (!assetPathProblem(entry.path).empty()) return std::nullopt;
    auto bytes = parseWhole<uint64_t>(fields[1]);
    auto checksum = parseWhole<uint64_t>(fields[3], 16);
    if (!bytes || !checksum) return std::nullopt;
    entry.bytes = *bytes;
    entry.checksum = *checksum;
    // A "-" leaves width and height at 0, which marks a file that is no picture; a written size
    // must therefore be above 0 on both sides.
    if (fields[2] != "-") {
        // "640x480" splits at index 3 into 640 and 480; a second x fails in the height, which must
        // be a number to its end.
        const size_t x = fields[2].find('x');
        if (x == std::string_view::npos) return std::nullopt;
        auto w = parseWhole<int>(fields[2].substr(0, x)), h = parseWhole<int>(fields[2].substr(x + 1));
        if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
        entry.width = *w;
        entry.height = *h;
    }
    return entry;
}

std::string hexChecksum(uint64_t checksum) {
    // Sixteen digits and the terminating null; zeros pad on the left to keep the width fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, checksum);
    return text;
}

}  // namespace

uint64_t packChecksum(std::string_view bytes) {
    // zlib's own checks, several times faster than a byte-by-byte hash: every file a scene
    // reads is checked in the frame that builds it.
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    // The calls with a null buffer return each checksum's starting value, 0 for CRC-32 and 1 for
    // Adler-32.
    const uint64_t crc = crc32_z(crc32_z(0, nullptr, 0), data, bytes.size());
    const uint64_t adler = adler32_z(adler32_z(0, nullptr, 0), data, bytes.size());
    // CRC-32 fills the upper half and Adler-32 the lower; an empty file gives 0000000000000001.
    return crc << 32 | adler;
}

ManifestEntry describePackFile(std::string path, std::string_view bytes) {
    ManifestEntry entry{std::move(path), bytes.size(), 0, 0, packChecksum(bytes)};
    // The 24 bytes cover the signature, the chunk's length and type, and the two four-byte sizes
    // read at 16 and 20. The sizes are not checked against any limit here.
    if (bytes.size() >= 24 && bytes.starts_with(kPngSignature) && bytes.substr(12, 4) == "IHDR") {
        entry.width = static_cast<int>(readBigEndian(bytes, 16));
        entry.height = static_cast<int>(readBigEndian(bytes, 20));
    }
    return entry;
}

std::string manifestLine(const ManifestEntry& e) {
    const std::string size = e.width > 0 ? std::to_string(e.width) + "x" + std::to_string(e.height) : "-";
    return e.path + '\t' + std::to_string(e.bytes) + '\t' + size + '\t' + hexChecksum(e.checksum);
}

// All or nothing: one bad line discards the entries before it. Empty lines are skipped but still
// counted, so the number in the error matches the text.
std::variant<std::vector<ManifestEntry>, ManifestError> parseManifest(std::string_view text) {
    std::vector<ManifestEntry> entries;
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // The last line needs no newline; start then passes the end of the text and stops the
        // loop.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        auto entry = parseEntry(line);
        if (!entry) return ManifestError{std::to_string(lineNumber) + ": expected PATH, BYTES, WxH or -, CHECKSUM"};
        entries.push_back(std::move(*entry));
    }
    return entries;
}

PackManifest& PackManifest::current() {
    static PackManifest manifest;
    return manifest;
}

void PackManifest::setEntries(std::vector<ManifestEntry> entries) {
    entries_.clear();
    // A new list starts its reports afresh, so a file already reported can be reported once more.
    reported_.clear();
    for (ManifestEntry& entry : entries) {
        // Copied first, because the entry that holds the path is moved in the same call. If a path
        // is listed twice, emplace keeps the first entry.
        std::string path = entry.path;
        entries_.emplace(std::move(path), std::move(entry));
    }
}

// The pointer is into the map and is invalid after the next setEntries. The map's std::less<> lets
// it search by view without building a string.
const ManifestEntry* PackManifest::find(std::string_view path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? nullptr : &found->second;
}

std::string PackManifest::mismatch(std::string_view path, std::string_view bytes) const {
    const ManifestEntry* entry = find(path);
    if (!entry) return {};
    // The size is compared first, since it costs nothing; the checksum has to go through all the
    // bytes.
    if (bytes.size() != entry->bytes)
        return "damaged (" + std::to_string(bytes.size()) + " bytes, the manifest lists " +
               std::to_string(entry->bytes) + ")";
    if (const uint64_t checksum = packChecksum(bytes); checksum != entry->checksum)
        return "damaged (checksum " + hexChecksum(checksum) + ", the manifest lists " + hexChecksum(entry->checksum) +
               ")";
    return {};
}

std::variant<std::string, FileReadError> readPackFile(const std::string& fileSystemPath, size_t limit) {
    auto read = readFileBytes(fileSystemPath, limit);
    // A failed read skips the comparison and is returned with its own reason. Entries are keyed by
    // pack-relative path, hence the conversion.
    if (const std::string* bytes = std::get_if<std::string>(&read))
        if (std::string problem = PackManifest::current().mismatch(packRelativePath(fileSystemPath), *bytes);
            !problem.empty())
            return FileReadError{problem};
    return read;
}

void PackManifest::loadAndCheck() {
    PackManifest& manifest = current();
    // Emptied first, so that a manifest that cannot be read or parsed leaves no old entries behind
    // to refuse files by.
    manifest.setEntries({});
    auto text = readFileBytes(assetPath(kManifestFileName), kMaxManifestBytes);
    if (auto* error = std::get_if<FileReadError>(&text)) {
        logWarning("asset pack \"%s\" has no usable %s (%s): its files are not checked", assetRoot().c_str(),
                   kManifestFileName, error->reason.c_str());
        return;
    }
    auto parsed = parseManifest(std::get<std::string>(text));
    if (auto* error = std::get_if<ManifestError>(&parsed)) {
        logError("cannot read the asset pack's %s: line %s", kManifestFileName, error->message.c_str());
        return;
    }
    manifest.setEntries(std::get<std::vector<ManifestEntry>>(std::move(parsed)));
    for (const auto& [path, entry] : manifest.entries()) {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(assetPath(path), ec);
        if (ec && manifest.filesArriveLater()) continue;  // on its way
        if (ec)
            logError("asset pack: \"%s\" is missing", path.c_str());
        else if (size != entry.bytes)
            logError("asset pack: \"%s\" is damaged (%ju bytes, the manifest lists %" PRIu64 ")", path.c_str(), size,
                     entry.bytes);
        else
            continue;
        // Reached only after one of the error lines above. It marks the path as reported, so that
        // a later caller asking firstReport gets false and does not repeat it.
        manifest.firstReport(path);
    }
}

}  // namespace engine
