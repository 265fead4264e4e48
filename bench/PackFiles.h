// The built asset pack as files, and a copy of it whose pictures are written with
// libpng's adaptive row filters (how the pack was written before), to compare with.
#pragma once

#include <string>
#include <vector>

namespace bench {

std::string packDirectory();
// Made once per process in the temporary directory: the pack with every PNG re-encoded
// with adaptive filters, the same pixels.
const std::string& adaptivePackDirectory();

// The PNG files under root/folder (all of root for an empty folder), sorted.
std::vector<std::string> pictureFiles(const std::string& root, const std::string& folder = "");
// The bytes of all PNG files under root.
double pictureBytes(const std::string& root);

}  // namespace bench
