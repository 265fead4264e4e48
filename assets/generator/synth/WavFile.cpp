/*
 * Writes a 44-byte header and then the samples, interleaved frame by frame. The sizes in the
 * header are worked out beforehand from the first channel's length, so the other channels must
 * match it. Numbers go out lowest byte first whatever the machine's own order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace synth {
namespace {

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::ofstream& out) : out_(out) {}

    void tag(std::string_view fourCharacters) { out_.write(fourCharacters.data(), 4); }
    void u16(uint16_t value) { bytes(value, 2); }
    void u32(uint32_t value) { bytes(value, 4); }

private:
    void bytes(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) out_.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
    std::ofstream& out_;
};

// Clamped first, because a louder sample would not fit in 16 bits. The scale is symmetric: -1
// becomes -32767.
int16_t toPcm(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

bool writeWav(const Sound& sound, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto channels = static_cast<uint16_t>(sound.channels.size());
    // Two bytes for each channel's sample, so a stereo frame takes 4.
    const uint16_t blockAlign = channels * 2;
    const auto dataBytes = static_cast<uint32_t>(sound.frames() * blockAlign);

    LittleEndianWriter write(out);
    write.tag("RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 - 8 = 36 bytes of header,
    // plus the samples.
    write.u32(36 + dataBytes);
    write.tag("WAVE");
    write.tag("fmt ");
    write.u32(16);
    write.u16(1);  // integer PCM
    write.u16(channels);
    write.u32(static_cast<uint32_t>(sound.sampleRate));
    write.u32(static_cast<uint32_t>(sound.sampleRate) * blockAlign);
    write.u16(blockAlign);
    write.u16(16);
    write.tag("data");
    write.u32(dataBytes);
    for (std::size_t frame = 0; frame < sound.frames(); ++frame)
        for (const auto& channel : sound.channels) write.u16(static_cast<uint16_t>(toPcm(channel[frame])));
    return static_cast<bool>(out);
}

}  // namespace synth
