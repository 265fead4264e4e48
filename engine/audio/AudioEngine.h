// The audio engine: looping background music and sound effects.
//
// AudioEngine is what scenes call; it traces every start ("sound PATH",
// "music PATH loop|once") and hands the work to a backend. Paths are asset paths.
#pragma once

#include <memory>
#include <set>
#include <string>

namespace engine {

struct EffectParams {
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;   // -1 left .. 1 right
    float gain = 1.0f;  // 0 .. 1
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Paths are file-system paths. A file that cannot be loaded logs one error and plays nothing.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    // Returns an id for the playing effect, 0 when nothing plays.
    virtual unsigned playEffect(const std::string& path, const EffectParams& params) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
};

class AudioEngine {
public:
    static AudioEngine& instance();

    // With no backend set, calls are traced and nothing plays.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    void playBackgroundMusic(const std::string& assetPath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    unsigned playEffect(const std::string& assetPath, const EffectParams& params = {});
    void stopEffect(unsigned id);
    void stopAllEffects();

private:
    // False, with one error per path, when the path reaches outside the pack.
    bool insidePack(const std::string& assetPath, const char* what);

    std::unique_ptr<AudioBackend> backend_;
    std::set<std::string> refusedPaths_;
};

// A backend that plays nothing (no audio device at all).
std::unique_ptr<AudioBackend> createSilentAudioBackend();

enum class AudioDevice { Real, Dummy };

// SDL_mixer on the sound card (Real) or on SDL's dummy driver (Dummy: decodes and
// mixes in real time but outputs nothing; what the headless runtime uses). When the
// real device cannot be opened it falls back to the dummy driver with one warning, and
// to the silent backend when even that fails.
std::unique_ptr<AudioBackend> createMixerAudioBackend(AudioDevice device);

}  // namespace engine
