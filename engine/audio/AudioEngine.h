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

    // With no backend set, calls are traced and nothing plays. Looping music asked for
    // before a backend is set starts on it (a window opens its device after its first frame).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    void playBackgroundMusic(const std::string& assetPath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    // Music whose file is still on its way into the pack (see PackManifest::filesArriveLater)
    // is traced when asked for and starts here once its file is in place; called every frame.
    void startArrivedMusic();

    unsigned playEffect(const std::string& assetPath, const EffectParams& params = {});
    void stopEffect(unsigned id);
    void stopAllEffects();

    // A player's choice. Music off stops it and keeps what was asked for, so that music on
    // starts looping music again; while off nothing starts (nor is traced). Effects off:
    // none starts, none is traced, and the ones playing stop.
    void setMusicEnabled(bool on);
    void setEffectsEnabled(bool on);
    bool isMusicEnabled() const { return musicEnabled_; }
    bool isEffectsEnabled() const { return effectsEnabled_; }

private:
    // False, with one error per path, when the path reaches outside the pack.
    bool insidePack(const std::string& assetPath, const char* what);

    void startMusic(const std::string& assetPath, bool loop);
    static bool musicFileInPlace(const std::string& assetPath);

    std::unique_ptr<AudioBackend> backend_;
    std::set<std::string> refusedPaths_;
    bool musicEnabled_ = true;
    bool effectsEnabled_ = true;
    std::string askedMusic_;  // the music last asked for, while it stands
    bool askedLoop_ = false;
    bool musicOnItsWay_ = false;  // the asked music waits for its file
};

// A backend that plays nothing (no audio device at all; what the headless runtime uses).
std::unique_ptr<AudioBackend> createSilentAudioBackend();

enum class AudioDevice { Real, Dummy };

// SDL_mixer on the sound card (Real) or on SDL's dummy driver (Dummy: decodes and
// mixes in real time but outputs nothing). When the device cannot be opened it logs one
// warning and plays nothing (the silent backend); the driver is never switched, so a
// machine without a sound card pays for one audio start only.
std::unique_ptr<AudioBackend> createMixerAudioBackend(AudioDevice device);

}  // namespace engine
