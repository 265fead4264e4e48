// Checks of sound and font files before they reach their decoders. The decoders read
// what is there: a file cut short plays or draws partly without a word, and a WAV that
// claims 4 GB of samples is believed. Each check compares the sizes the file's own
// headers give against the bytes it holds, reads nothing beyond `bytes` and allocates
// nothing. Each returns why the file may not be used, or nothing when it may.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A sound or font file larger than this is refused unread.
inline constexpr size_t kMaxMediaFileBytes = 64 * 1024 * 1024;

// RIFF WAVE: the RIFF size and every chunk (a format chunk and a data chunk among them)
// lie within the file.
std::string checkWavStructure(std::string_view bytes);

// MPEG audio: from an optional ID3v2 tag on, the last whole frame ends where the file
// does (a trailing ID3v1 tag allowed), and no frame runs past the end.
std::string checkMp3Structure(std::string_view bytes);

// TrueType / OpenType: the table directory and every table it lists lie within the file.
std::string checkTtfStructure(std::string_view bytes);

// Reads the sound file at `path` and checks it as what its first bytes say it is (WAV or
// MP3; other formats are left to the decoder).
std::string soundFileProblem(const std::string& path);

}  // namespace engine
