/*
 * Gives the benchmarks the built asset pack and a second pack that holds the same pixels in
 * differently encoded PNGs. The first request for the second pack copies the whole directory,
 * decodes and rewrites each .png in the copy, and then renews the manifest from the new files;
 * later requests return the same path. Failures on the way are thrown as exceptions. The copy is
 * deleted when the process exits normally.
 */
#include "bench/PackFiles.h"

#include "PngWriter.h"
#include "engine/assets/PackManifest.h"
#include "engine/core/FileBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <unistd.h>

namespace fs = std::filesystem;

namespace bench {
namespace {

pictures::RgbaPicture decodeRgba(const std::string& path) {
    SDL_Surface* decoded = IMG_Load(path.c_str());
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freed before the check, so a failed conversion does not leak the decoded surface; SDL
    // accepts null here.
    SDL_FreeSurface(decoded);
    if (!rgba) throw std::runtime_error("cannot decode " + path);
    pictures::RgbaPicture picture{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row, because a surface's pitch may be larger than width * 4 while the
    // picture's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.pixels.data() + y * rowBytes, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    SDL_FreeSurface(rgba);
    return picture;
}

// Removed when the process ends.
struct TemporaryCopy {
    std::string directory;
    ~TemporaryCopy() {
        // The error code form is used because an exception leaving a destructor would end the
        // process.
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
};

std::string wholeFile(const fs::path& path) {
    auto bytes = engine::readFileBytes(path.string(), std::numeric_limits<size_t>::max());
    if (auto* error = std::get_if<engine::FileReadError>(&bytes))
        throw std::runtime_error(path.string() + ": " + error->reason);
    return std::get<std::string>(std::move(bytes));
}

// The copy's manifest lists its re-encoded files, so that the game takes them as whole.
void rewriteManifest(const fs::path& pack) {
    // The old manifest only supplies the list of paths; each line is described anew from the
    // file's present bytes, so the pictures must be rewritten before this runs.
    auto parsed = engine::parseManifest(wholeFile(pack / engine::kManifestFileName));
    auto* entries = std::get_if<std::vector<engine::ManifestEntry>>(&parsed);
    if (!entries) throw std::runtime_error("the pack's manifest cannot be read");
    std::string text;
    for (const engine::ManifestEntry& entry : *entries)
        text += engine::manifestLine(engine::describePackFile(entry.path, wholeFile(pack / entry.path))) + "\n";
    if (const std::string error = engine::writeFileBytes((pack / engine::kManifestFileName).string(), text);
        !error.empty())
        throw std::runtime_error("the copy's manifest cannot be written: " + error);
}

std::string makeAdaptiveCopy() {
    // The process id keeps simultaneous runs apart, and the removal clears what an earlier process
    // with the same id may have left.
    const fs::path copy = fs::temp_directory_path() / ("tidy-bench-adaptive-pack-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(packDirectory(), copy, fs::copy_options::recursive);
    for (const std::string& path : pictureFiles(copy.string())) {
        const std::string error = pictures::writePng(decodeRgba(path), pictures::adaptiveEncoding(), path);
        if (!error.empty()) throw std::runtime_error(path + ": " + error);
    }
    rewriteManifest(copy);
    return copy.string();
}

}  // namespace

std::string packDirectory() { return TIDY_ASSET_DIR; }

const std::string& adaptivePackDirectory() {
    static const TemporaryCopy copy{makeAdaptiveCopy()};
    return copy.directory;
}

std::vector<std::string> pictureFiles(const std::string& root, const std::string& folder) {
    std::vector<std::string> files;
    // The extension test is case-sensitive, and directory order is unspecified, hence the sort
    // below.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder))
        if (entry.path().extension() == ".png") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

double pictureBytes(const std::string& root) {
    double bytes = 0;
    for (const std::string& path : pictureFiles(root)) bytes += static_cast<double>(fs::file_size(path));
    return bytes;
}

}  // namespace bench
