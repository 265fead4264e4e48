// Writes a Sound as a 16-bit PCM WAV file at the sound's own rate.
#pragma once

#include "Sound.h"

#include <filesystem>

namespace synth {

// Returns false when the file cannot be written.
bool writeWav(const Sound& sound, const std::filesystem::path& path);

}  // namespace synth
