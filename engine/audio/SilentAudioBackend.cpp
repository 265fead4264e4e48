/*
 * Keeps only a stopped, playing or paused state for music and looks at each requested file once,
 * so callers get consistent answers without a device.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/MediaFileCheck.h"
#include "engine/core/Log.h"

namespace engine {

void SilentAudioBackend::playMusic(const std::string& path, bool) {
    checkFile(path, "music");
    // Set even when the file has a problem.
    music_ = Music::Playing;
}

void SilentAudioBackend::pauseMusic() {
    // Stopped music stays stopped, so a later resume cannot start it.
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void SilentAudioBackend::resumeMusic() {
    if (music_ == Music::Paused) music_ = Music::Playing;
}

unsigned SilentAudioBackend::playEffect(const std::string& path, const EffectParams&) {
    checkFile(path, "sound");
    return 0;
}

// Music and sounds share the set, so a path is reported under its first use.
void SilentAudioBackend::checkFile(const std::string& path, const char* what) {
    if (!checked_.insert(path).second) return;
    const std::string problem = soundFileProblem(path);
    if (!problem.empty()) logError("cannot load %s \"%s\": %s", what, packRelativePath(path).c_str(), problem.c_str());
}

std::unique_ptr<AudioBackend> createSilentAudioBackend() { return std::make_unique<SilentAudioBackend>(); }

}  // namespace engine
