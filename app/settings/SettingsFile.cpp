/*
 * Loads and saves the settings text as one file and works out where that file lies on a desktop.
 * save() goes through a temporary file, and its steps must keep their order: write, flush, close,
 * rename, then flush the folder. The first step that fails supplies the returned message, and the
 * old file stays in place.
 */
#include "app/settings/SettingsFile.h"

#include "engine/core/FileBytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Reads errno, so it has to run before another system call changes it.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write() may take only part of the text: if 300 of 1000 bytes went out, the next round
        // sends the other 700.
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk too.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing here is not reported, because the new file is already in place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

StoredSettings SettingsFile::load() {
    auto bytes = engine::readFileBytes(path_, kMaxBytes);
    if (auto* text = std::get_if<std::string>(&bytes)) return {std::move(*text), {}};
    const std::string& reason = std::get<engine::FileReadError>(bytes).reason;
    // A missing file is a first run, not an error. The test compares the reader's exact wording,
    // so the two must change together.
    if (reason == "no such file") return {};
    return {std::nullopt, reason};
}

std::string SettingsFile::save(const std::string& text) {
    const std::filesystem::path target(path_);
    // A bare file name such as "settings" has no parent path, so the current folder stands in.
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot make the folder: " + ec.message();

    // Made beside the target because rename() cannot cross file systems; mkstemp() replaces the
    // X's in this string with the name it chose.
    std::string temporary = path_ + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return systemError("cannot make a temporary file");
    std::string error;
    if (!writeAll(fd, text))
        error = systemError("cannot write");
    else if (::fsync(fd) != 0)
        error = systemError("cannot flush");
    // The descriptor is closed after a failure too, but an earlier error is the one kept.
    if (::close(fd) != 0 && error.empty()) error = systemError("cannot close");
    if (error.empty() && ::rename(temporary.c_str(), path_.c_str()) != 0) error = systemError("cannot rename");
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

std::optional<std::string> desktopSettingsPath(const std::function<const char*(const char*)>& environment) {
    constexpr const char* kLeaf = "tidyhouse/settings";
    // Relative paths in these variables are invalid by the desktop's rules: ignored.
    const auto absolute = [&](const char* name) -> std::optional<std::string> {
        const char* value = environment(name);
        // An empty value fails this test as well, so an empty XDG_CONFIG_HOME falls through to
        // HOME.
        if (!value || value[0] != '/') return std::nullopt;
        return std::string(value);
    };
    if (auto config = absolute("XDG_CONFIG_HOME")) return *config + "/" + kLeaf;
    if (auto home = absolute("HOME")) return *home + "/.config/" + kLeaf;
    return std::nullopt;
}
