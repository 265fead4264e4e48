// The backend on SDL_mixer. Effects are decoded once per file and resampled once per
// (file, pitch); music is streamed and kept while it plays. A file that cannot be
// loaded logs one error the first time and plays nothing from then on.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerDevice.h"

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MixMusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;
using MixMusicPtr = std::unique_ptr<Mix_Music, MixMusicDeleter>;

class MixerAudioBackend final : public AudioBackend {
public:
    explicit MixerAudioBackend(std::unique_ptr<MixerDevice> device);
    ~MixerAudioBackend() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    unsigned playEffect(const std::string& path, const EffectParams& params) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

private:
    struct ChunkKey {
        std::string path;
        float pitch;
        // Spelled out: the web build's standard library has no <=> for strings.
        bool operator<(const ChunkKey& other) const {
            return std::tie(path, pitch) < std::tie(other.path, other.pitch);
        }
    };

    Mix_Chunk* effectChunk(const std::string& path, float pitch);
    Mix_Chunk* decodedChunk(const std::string& path);
    Mix_Chunk* pitchedChunk(const std::string& path, Mix_Chunk& decoded, float pitch);
    int startOnFreeChannel(Mix_Chunk& chunk, const EffectParams& params);
    unsigned nextEffectId();

    std::unique_ptr<MixerDevice> device_;
    // A null chunk records a file (or pitch) that failed, so it is reported only once.
    std::map<ChunkKey, MixChunkPtr> chunks_;
    std::set<std::string> failedMusic_;
    MixMusicPtr music_;
    // The id of the effect last started on each channel (0: none yet). A stale id no
    // longer matches once its channel starts another effect.
    std::vector<unsigned> effectOnChannel_;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
