/*
 * Reads whole files into memory up to a size limit and writes whole files, returning failures as
 * short text instead of throwing. A read yields either the bytes or a FileReadError; a write
 * yields an empty string on success. Both hold their descriptor in a FileDescriptor, so every
 * early return closes it.
 */
#include "engine/core/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        // Negative after a failed open or an explicit close(), when there is nothing left to
        // close.
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and returns close's own result (a delayed write error shows here).
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// EISDIR comes from opening for writing; a directory opens fine for reading, and typeProblem then
// refuses it in the same words.
std::string openProblem(int error) {
    switch (error) {
        case ENOENT: return "no such file";
        case EISDIR: return "is a directory";
        case EACCES: return "permission denied";
        default: return std::strerror(error);
    }
}

std::string typeProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a directory";
    return "not a regular file";
}

}  // namespace

std::variant<std::string, FileReadError> readFileBytes(const std::string& path, size_t limit) {
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return FileReadError{openProblem(errno)};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return FileReadError{std::strerror(errno)};
    if (std::string problem = typeProblem(status.st_mode); !problem.empty()) return FileReadError{problem};
    const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
    // Refuses a large file before reading any of it. The check in the loop still matters, as a
    // file can grow meanwhile or report a size of 0. With a limit of 10, 10 bytes pass and 11 do
    // not.
    if (static_cast<uintmax_t>(status.st_size) > limit) return FileReadError{tooLarge};
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileReadError{"cannot be read (" + std::string(std::strerror(errno)) + ")"};
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > limit) return FileReadError{tooLarge};
    }
}

std::string writeFileBytes(const std::string& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) return openProblem(errno);
    for (size_t written = 0; written < bytes.size();) {
        // A write may take only part: if 4 of 10 bytes go out, the next call starts at offset 4
        // with 6 left.
        const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        written += static_cast<size_t>(n);
    }
    if (file.close() != 0) return std::strerror(errno);
    return {};
}

}  // namespace engine
