#include "engine/audio/MixerAudioBackend.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/MediaFileCheck.h"
#include "engine/audio/EffectLevels.h"
#include "engine/audio/PitchResampler.h"
#include "engine/audio/SdlError.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Checking the file first names the real reason when it is missing (Mix_LoadWAV only
// reports a null stream) or cut short (the decoder keeps what it finds).
MixChunkPtr loadChunk(const std::string& path, std::string& failure) {
    failure = soundFileProblem(path);
    if (!failure.empty()) return nullptr;
    SDL_ClearError();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        failure = lastSdlError();
        return nullptr;
    }
    MixChunkPtr chunk(Mix_LoadWAV_RW(file, 1));
    if (!chunk) {
        failure = lastSdlError();
    } else if (chunk->alen == 0) {
        failure = "no audio data";
        chunk.reset();
    }
    return chunk;
}

// A chunk that owns a copy of the samples (Mix_FreeChunk releases them with SDL_free).
MixChunkPtr chunkOwning(const std::vector<uint8_t>& samples) {
    auto* buffer = static_cast<Uint8*>(SDL_malloc(samples.size()));
    if (!buffer) return nullptr;
    std::memcpy(buffer, samples.data(), samples.size());
    MixChunkPtr chunk(Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(samples.size())));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    // NOLINTNEXTLINE(clang-analyzer-unix.Malloc): from here on the chunk owns the buffer
    chunk->allocated = 1;
    return chunk;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<MixerDevice> device)
    : device_(std::move(device)), effectOnChannel_(MixerDevice::kChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Silence the mixer before freeing what it reads, and free it before the device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (failedMusic_.contains(path)) return;
    std::string failure = soundFileProblem(path);
    SDL_ClearError();
    MixMusicPtr music(failure.empty() ? Mix_LoadMUS(path.c_str()) : nullptr);
    if (!music) {
        failedMusic_.insert(path);
        if (failure.empty()) failure = lastSdlError();
        logError("cannot load music \"%s\": %s", packRelativePath(path).c_str(), failure.c_str());
        return;
    }
    SDL_ClearError();
    if (Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) {
        failedMusic_.insert(path);
        logError("cannot play music \"%s\": %s", packRelativePath(path).c_str(), lastSdlError().c_str());
        return;
    }
    music_ = std::move(music);
}

void MixerAudioBackend::stopMusic() {
    Mix_HaltMusic();
    music_.reset();
}

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }

void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

bool MixerAudioBackend::isMusicPlaying() const { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

unsigned MixerAudioBackend::playEffect(const std::string& path, const EffectParams& params) {
    Mix_Chunk* chunk = effectChunk(path, usablePitch(params.pitch));
    if (!chunk) return 0;
    const int channel = startOnFreeChannel(*chunk, params);
    if (channel < 0) return 0;
    const unsigned id = nextEffectId();
    effectOnChannel_[static_cast<size_t>(channel)] = id;
    return id;
}

void MixerAudioBackend::stopEffect(unsigned id) {
    if (id == 0) return;
    const auto found = std::find(effectOnChannel_.begin(), effectOnChannel_.end(), id);
    if (found == effectOnChannel_.end()) return;
    Mix_HaltChannel(static_cast<int>(found - effectOnChannel_.begin()));
}

void MixerAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

Mix_Chunk* MixerAudioBackend::effectChunk(const std::string& path, float pitch) {
    Mix_Chunk* decoded = decodedChunk(path);
    if (!decoded || pitch == 1.0f) return decoded;
    return pitchedChunk(path, *decoded, pitch);
}

Mix_Chunk* MixerAudioBackend::decodedChunk(const std::string& path) {
    const ChunkKey key{path, 1.0f};
    if (const auto cached = chunks_.find(key); cached != chunks_.end()) return cached->second.get();
    std::string failure;
    MixChunkPtr chunk = loadChunk(path, failure);
    if (!chunk) logError("cannot load sound \"%s\": %s", packRelativePath(path).c_str(), failure.c_str());
    return chunks_.emplace(key, std::move(chunk)).first->second.get();
}

// A pitch that cannot be made logs once and plays the sound at its own pitch.
Mix_Chunk* MixerAudioBackend::pitchedChunk(const std::string& path, Mix_Chunk& decoded, float pitch) {
    const ChunkKey key{path, pitch};
    auto cached = chunks_.find(key);
    if (cached == chunks_.end()) {
        SDL_ClearError();
        const std::vector<uint8_t> samples = resampleForPitch({decoded.abuf, decoded.alen}, device_->format(), pitch);
        MixChunkPtr chunk = samples.empty() ? nullptr : chunkOwning(samples);
        if (!chunk) {
            logError("cannot change the pitch of sound \"%s\" to %g: %s", packRelativePath(path).c_str(),
                     static_cast<double>(pitch), lastSdlError().c_str());
        }
        cached = chunks_.emplace(key, std::move(chunk)).first;
    }
    return cached->second ? cached->second.get() : &decoded;
}

// Volume and panning are set before the chunk starts so no sample plays at the
// previous effect's settings. Returns the channel, or -1 when every channel is busy.
int MixerAudioBackend::startOnFreeChannel(Mix_Chunk& chunk, const EffectParams& params) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return -1;
    Mix_Volume(channel, channelVolume(params.gain));
    const StereoPan pan = stereoPan(params.pan);
    Mix_SetPanning(channel, pan.left, pan.right);
    return Mix_PlayChannel(channel, &chunk, params.loop ? -1 : 0);
}

unsigned MixerAudioBackend::nextEffectId() {
    if (++lastEffectId_ == 0) ++lastEffectId_;  // 0 means "nothing plays"
    return lastEffectId_;
}

namespace {

// Sound is off, with the audio subsystem kept started until the game ends.
class IdleAudioBackend final : public SilentAudioBackend {
public:
    explicit IdleAudioBackend(std::unique_ptr<AudioSubsystem> subsystem) : subsystem_(std::move(subsystem)) {}

private:
    std::unique_ptr<AudioSubsystem> subsystem_;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioBackend(AudioDevice device) {
    std::unique_ptr<AudioSubsystem> idle;
    std::unique_ptr<MixerDevice> opened = MixerDevice::open(device, idle);
    if (!opened) return std::make_unique<IdleAudioBackend>(std::move(idle));
    return std::make_unique<MixerAudioBackend>(std::move(opened));
}

}  // namespace engine
