/*
 * Passes music and sound requests to an audio backend that may be absent. Asset paths are checked
 * against the pack before they are resolved for the backend. The last music asked for is
 * remembered apart from what plays, so looping music can start once a device opens or music is
 * switched back on. Music whose file has yet to arrive is flagged, and startArrivedMusic has to be
 * called again until it is there.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/assets/AssetRoot.h"
#include "engine/assets/PackPresence.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // Looping music asked for before the device was open starts now (it was traced then).
    if (backend_ && musicEnabled_ && askedLoop_ && !askedMusic_.empty() && insidePack(askedMusic_, "music")) {
        musicOnItsWay_ = !musicFileInPlace(askedMusic_);
        if (!musicOnItsWay_) backend_->playMusic(engine::assetPath(askedMusic_), true);
    }
}

void AudioEngine::playBackgroundMusic(const std::string& assetPath, bool loop) {
    askedMusic_ = assetPath;
    askedLoop_ = loop;
    if (musicEnabled_) startMusic(assetPath, loop);
}

// Traced before the backend check, so the trace is the same without a device. A refused or missing
// file still silences the previous music.
void AudioEngine::startMusic(const std::string& assetPath, bool loop) {
    trace::event("music", assetPath + (loop ? " loop" : " once"));
    musicOnItsWay_ = false;
    if (!backend_) return;
    if (!insidePack(assetPath, "music")) {
        backend_->stopMusic();
        return;
    }
    if (!musicFileInPlace(assetPath)) {
        backend_->stopMusic();
        musicOnItsWay_ = true;
        return;
    }
    backend_->playMusic(engine::assetPath(assetPath), loop);
}

// Each call looks afresh, since a PackPresence remembers the files it has found only while it
// lives. A path the manifest does not list counts as in place.
bool AudioEngine::musicFileInPlace(const std::string& assetPath) {
    const std::string_view parts[] = {assetPath};
    return PackPresence(PackManifest::current()).allPresent(parts);
}

void AudioEngine::startArrivedMusic() {
    if (!musicOnItsWay_ || !backend_ || !musicEnabled_ || !musicFileInPlace(askedMusic_)) return;
    // Cleared first, so the next call does not start the same music over.
    musicOnItsWay_ = false;
    backend_->playMusic(engine::assetPath(askedMusic_), askedLoop_);
}

void AudioEngine::stopBackgroundMusic() {
    // Forgetting the path keeps setBackend and setMusicEnabled from bringing stopped music back.
    askedMusic_.clear();
    musicOnItsWay_ = false;
    if (backend_) backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (backend_) backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (backend_) backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_ && backend_->isMusicPlaying(); }

// Gives 0 when nothing was handed to the backend.
unsigned AudioEngine::playEffect(const std::string& assetPath, const EffectParams& params) {
    if (!effectsEnabled_) return 0;
    trace::event("sound", assetPath);
    if (!backend_ || !insidePack(assetPath, "sound")) return 0;
    return backend_->playEffect(engine::assetPath(assetPath), params);
}

void AudioEngine::stopEffect(unsigned id) {
    if (backend_) backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (backend_) backend_->stopAllEffects();
}

void AudioEngine::setMusicEnabled(bool on) {
    // Enabling twice must not restart music that is already playing.
    if (on == musicEnabled_) return;
    musicEnabled_ = on;
    if (!on) {
        musicOnItsWay_ = false;
        if (backend_) backend_->stopMusic();
    } else if (!askedMusic_.empty() && askedLoop_) {
        // Music asked for once is not replayed here; only a loop resumes, from a fresh start.
        startMusic(askedMusic_, askedLoop_);
    }
}

void AudioEngine::setEffectsEnabled(bool on) {
    effectsEnabled_ = on;
    if (!on) stopAllEffects();
}

bool AudioEngine::insidePack(const std::string& assetPath, const char* what) {
    const std::string problem = assetPathProblem(assetPath);
    if (problem.empty()) return true;
    // insert reports true only for a new path, so a sound refused repeatedly is logged once.
    if (refusedPaths_.insert(assetPath).second)
        logError("cannot load %s \"%s\": %s", what, assetPath.c_str(), problem.c_str());
    return false;
}

}  // namespace engine
