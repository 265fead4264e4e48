// Whether an asset pack can start the game at all. A pack that cannot be read, or holds
// nothing to start with, would give a black screen with nothing to touch: that is
// refused at start, with the real reason.
#pragma once

#include <span>
#include <string>

namespace engine {

// Why the pack folder `directory` cannot start the game: it cannot be read (missing, not
// a folder, a loop of symbolic links, no permission), it is empty, or it holds neither a
// manifest nor every one of `startFiles` (asset paths). Empty when it can.
std::string assetPackProblem(const std::string& directory, std::span<const char* const> startFiles);

}  // namespace engine
