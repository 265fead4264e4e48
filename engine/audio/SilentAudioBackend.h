// A backend that plays nothing (no audio device at all). It still checks every sound or
// music file as the mixer does and reports a missing or damaged one once per path, so a
// bad file shows up whether or not the machine has a sound card.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <set>
#include <string>

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music_ = Music::Stopped; }
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return music_ == Music::Playing; }

    unsigned playEffect(const std::string& path, const EffectParams& params) override;
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}

private:
    void checkFile(const std::string& path, const char* what);

    enum class Music { Stopped, Playing, Paused };
    Music music_ = Music::Stopped;
    // Paths already looked at: each is opened (and reported) once.
    std::set<std::string> checked_;
};

}  // namespace engine
