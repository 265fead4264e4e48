/*
 * Checks a pack folder in steps and returns the first problem found as text, or an empty string
 * when there is none. The folder itself is examined first, then whether it can be listed and holds
 * anything, and last the files needed to start.
 */
#include "engine/assets/AssetPackCheck.h"

#include "engine/assets/PackManifest.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace engine {
namespace {

std::string folderProblem(int error) {
    switch (error) {
        case ENOENT: return "no such folder";
        case ENOTDIR: return "not a folder";
        case ELOOP: return "a loop of symbolic links";
        case EACCES: return "permission denied";
        default: return std::strerror(error);
    }
}

bool isRegularFile(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Why the folder cannot be listed, or "empty" when it lists nothing.
std::string listingProblem(const std::string& directory) {
    std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(directory.c_str()), ::closedir);
    if (!folder) return folderProblem(errno);
    // readdir returns null both at the end and on failure; only errno tells them apart, so it must
    // be zero beforehand.
    errno = 0;
    while (const dirent* entry = ::readdir(folder.get()))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) return {};
    return errno != 0 ? folderProblem(errno) : "the folder is empty";
}

}  // namespace

std::string assetPackProblem(const std::string& directory, std::span<const char* const> startFiles) {
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0) return folderProblem(errno);
    if (!S_ISDIR(status.st_mode)) return "not a folder";
    if (std::string problem = listingProblem(directory); !problem.empty()) return problem;
    const std::string root = directory + '/';
    // A manifest is enough by itself: the start files are then not looked for.
    if (isRegularFile(root + kManifestFileName)) return {};
    // Without a manifest every start file must be there, and the first one missing is named.
    for (const char* file : startFiles)
        if (!isRegularFile(root + file))
            return std::string("it holds neither ") + kManifestFileName + " nor \"" + file + "\"";
    return {};
}

}  // namespace engine
