/*
 * Walks the size fields of WAV, MP3 and font files and returns the first contradiction with the
 * bytes held as a message, or an empty string. The sound entry point reads the whole file through
 * the pack, so a manifest mismatch is reported before any structure check, then picks the WAV or
 * MP3 walk by the opening bytes. The MP3 walk relies on the frame length computed from each header
 * to find the next one. The font check is called with bytes already in memory.
 */
#include "engine/assets/MediaFileCheck.h"

#include "engine/assets/PackManifest.h"
#include "engine/core/ByteOrder.h"

#include <cstdint>

namespace engine {
namespace {

// The claimed size is 64-bit because a WAV's 32-bit RIFF size plus its 8 header bytes can pass 4
// GB.
std::string claims(const char* what, uint64_t claimed, size_t held) {
    return std::string("truncated ") + what + " claims " + std::to_string(claimed) + " bytes, the file holds " +
           std::to_string(held);
}

// The length of the MPEG audio frame whose header starts at `at`; 0 when there is none.
size_t mpegFrameLength(std::string_view b, size_t at) {
    // A header is four bytes, so one to three bytes left at the end count as no frame here;
    // checkMp3Structure looks at them itself.
    if (at + 4 > b.size()) return 0;
    const uint32_t h = readBigEndian(b, at);
    if ((h >> 21) != 0x7ff) return 0;
    const uint32_t version = (h >> 19) & 3, layer = (h >> 17) & 3, bitrateIndex = (h >> 12) & 15,
                   rateIndex = (h >> 10) & 3, padding = (h >> 9) & 1;
    // Layer 0, bitrate index 15 and rate index 3 would index past the tables below. Bitrate index
    // 0 gives no rate to compute a length from, and version 1 is reserved.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr uint16_t kBitrates[2][3][15] = {
        {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
         {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
         {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
        {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
         {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
    static constexpr uint32_t kRates[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    // MPEG-2 halves the MPEG-1 sampling rates and MPEG-2.5 quarters them: 44100 becomes 22050 or
    // 11025.
    const uint32_t rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const uint32_t layerIndex = 3 - layer;  // 0: layer I
    const uint32_t bitrate = kBitrates[mpeg1 ? 0 : 1][layerIndex][bitrateIndex] * 1000u;
    if (layerIndex == 0) return (12 * bitrate / rate + padding) * 4;
    // Samples in a frame divided by 8 bits: 1152 / 8 = 144, or 576 / 8 = 72 for layer III after
    // MPEG-1. An MPEG-1 layer III frame at 128 kbit/s and 44100 Hz takes 144 * 128000 / 44100 =
    // 417 bytes, 418 with padding.
    const uint32_t samplesPerByte = layerIndex == 2 && !mpeg1 ? 72 : 144;
    return samplesPerByte * bitrate / rate + padding;
}

}  // namespace

std::string checkWavStructure(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return "not a RIFF WAVE file";
    // The RIFF size leaves out its own 8-byte header. Bytes after riffEnd are allowed and not
    // looked at.
    const uint64_t riffEnd = uint64_t{readLittleEndian32(b, 4)} + 8;
    if (riffEnd > b.size()) return claims("WAV", riffEnd, b.size());
    bool format = false;
    for (size_t at = 12; at + 8 <= riffEnd;) {
        const std::string_view id = b.substr(at, 4);
        const uint64_t size = readLittleEndian32(b, at + 4);
        // Chunks are held to the RIFF size rather than the file's, and this comes before the data
        // chunk is accepted.
        if (at + 8 + size > riffEnd) return claims(id == "data" ? "WAV data" : "WAV chunk", size, riffEnd - at - 8);
        if (id == "fmt ") format = true;
        if (id == "data") return format ? std::string() : "damaged WAV (samples before their format)";
        // Chunks start on even offsets: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return format ? "truncated WAV (no data chunk)" : "truncated WAV (no format chunk)";
}

std::string checkMp3Structure(std::string_view b) {
    size_t at = 0;
    if (b.size() >= 10 && b.substr(0, 3) == "ID3") {
        // The tag's size is stored seven bits a byte; a footer adds ten bytes.
        const uint32_t tagSize = (uint32_t{static_cast<uint8_t>(b[6]) & 0x7fu} << 21) |
                                 (uint32_t{static_cast<uint8_t>(b[7]) & 0x7fu} << 14) |
                                 (uint32_t{static_cast<uint8_t>(b[8]) & 0x7fu} << 7) |
                                 (static_cast<uint8_t>(b[9]) & 0x7fu);
        // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the frames start at byte 267, or at 277
        // with a footer.
        at = 10 + size_t{tagSize} + ((static_cast<uint8_t>(b[5]) & 0x10) ? 10 : 0);
        if (at > b.size()) return claims("MP3 tag", at, b.size());
    }
    size_t frames = 0;
    // Ends at the first bytes that are no frame header. A length that is not 0 moves forward, so
    // the loop cannot stall.
    while (at < b.size()) {
        const size_t length = mpegFrameLength(b, at);
        if (length == 0) break;
        if (at + length > b.size()) return claims("MP3 frame", length, b.size() - at);
        at += length;
        ++frames;
    }
    if (frames == 0) return "not an MP3 file (no audio frame)";
    const size_t rest = b.size() - at;
    // What may follow the frames: nothing, or an ID3v1 tag; a cut header is a cut file.
    if (rest == 0 || (rest == 128 && b.substr(at, 3) == "TAG")) return {};
    if (rest < 4 && b.substr(at, 1) == "\xff") return "truncated MP3 (the file ends inside a frame header)";
    return {};
}

std::string checkTtfStructure(std::string_view b) {
    if (b.size() < 12) return "truncated font (no table directory)";
    const uint32_t version = readBigEndian(b, 0);
    if (version == 0x74746366) return {};  // a collection: left to the library
    if (version != 0x00010000 && version != 0x4f54544f && version != 0x74727565) return "not a TrueType font";
    const uint32_t tables = readBigEndian(b, 4, 2);
    if (tables == 0) return "damaged font (no tables)";
    // Must come before the loop, which reads the 16-byte records without further checks. Ten
    // tables need 12 + 160 = 172 bytes.
    if (12 + size_t{tables} * 16 > b.size()) return claims("font table directory", 12 + size_t{tables} * 16, b.size());
    for (uint32_t i = 0; i < tables; ++i) {
        const size_t record = 12 + size_t{i} * 16;
        // Offset plus length, added in 64 bits so that two large 32-bit values cannot wrap round
        // to a small end.
        const uint64_t end = uint64_t{readBigEndian(b, record + 8)} + readBigEndian(b, record + 12);
        if (end > b.size())
            return "truncated font: table '" + std::string(b.substr(record, 4)) + "' ends at byte " +
                   std::to_string(end) + ", the file holds " + std::to_string(b.size());
    }
    return {};
}

std::string soundFileProblem(const std::string& path) {
    auto read = readPackFile(path, kMaxMediaFileBytes);
    if (auto* error = std::get_if<FileReadError>(&read)) return error->reason;
    const std::string& bytes = std::get<std::string>(read);
    if (bytes.empty()) return "empty file";
    if (bytes.starts_with("RIFF")) return checkWavStructure(bytes);
    // An MP3 without a tag is recognised by a valid frame header at byte 0.
    if (bytes.starts_with("ID3") || mpegFrameLength(bytes, 0) > 0) return checkMp3Structure(bytes);
    return {};
}

}  // namespace engine
