#include "engine/audio/AudioEngine.h"

namespace engine {
namespace {

// Plays nothing; remembers what the music would be doing so callers see a consistent state.
class SilentAudioBackend final : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override { music_ = Music::Playing; }
    void stopMusic() override { music_ = Music::Stopped; }
    void pauseMusic() override {
        if (music_ == Music::Playing) music_ = Music::Paused;
    }
    void resumeMusic() override {
        if (music_ == Music::Paused) music_ = Music::Playing;
    }
    bool isMusicPlaying() const override { return music_ == Music::Playing; }

    unsigned playEffect(const std::string&, const EffectParams&) override { return 0; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}

private:
    enum class Music { Stopped, Playing, Paused };
    Music music_ = Music::Stopped;
};

}  // namespace

std::unique_ptr<AudioBackend> createSilentAudioBackend() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace engine
