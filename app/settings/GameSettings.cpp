/*
 * Connects the player's settings to their storage, the audio engine and the input mode hook.
 * installSettings() loads and applies them, then sets a listener that applies and stores later
 * changes. The hook, the storage and the last applied input mode are function statics shared by
 * the functions here. The hook may be set before or after installSettings(), since both pass it
 * the current mode.
 */
#include "app/settings/GameSettings.h"

#include "app/settings/SettingsFile.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "scenes/rooms/RoomTable.h"

#include <cstdlib>
#include <optional>

namespace {

InputModeHook& inputModeHook() {
    static InputModeHook hook;
    return hook;
}

std::unique_ptr<SettingsStorage>& storage() {
    static std::unique_ptr<SettingsStorage> kept;
    return kept;
}

// The input mode last applied: a change of another setting (a room finished) leaves the
// aid as it is, also where this run's command line chose another mode.
std::optional<engine::InputMode>& appliedInput() {
    static std::optional<engine::InputMode> applied;
    return applied;
}

void apply(const Settings& settings) {
    engine::AudioEngine::instance().setMusicEnabled(settings.music);
    engine::AudioEngine::instance().setEffectsEnabled(settings.sounds);
    if (appliedInput() == settings.input) return;
    // Recorded even without a hook: setInputModeHook() passes the current mode on when one arrives
    // later.
    appliedInput() = settings.input;
    if (inputModeHook()) inputModeHook()(settings.input);
}

void store(const Settings& settings) {
    // Without storage a change still applies to this run, and nothing is logged.
    if (!storage()) return;
    const std::string error = storage()->save(writeSettings(settings));
    if (!error.empty()) engine::logError("settings %s cannot be saved: %s", storage()->where().c_str(), error.c_str());
}

Settings readStored(SettingsStorage& from) {
    const StoredSettings stored = from.load();
    if (!stored.text) {
        // No text and no error means nothing is stored yet, so the defaults are used silently.
        if (!stored.error.empty())
            engine::logError("settings %s cannot be read (%s): using the defaults", from.where().c_str(),
                             stored.error.c_str());
        return {};
    }
    SettingsReading reading =
        readSettings(*stored.text, [](std::string_view name) { return findRoom(name) != nullptr; });
    // However many problems there are, one line is logged: it gives their count and quotes the
    // first.
    if (!reading.problems.empty())
        engine::logError("settings %s: %zu unreadable (%s%s): the defaults stand for them", from.where().c_str(),
                         reading.problems.size(), reading.problems.front().c_str(),
                         reading.problems.size() > 1 ? ", ..." : "");
    return reading.settings;
}

}  // namespace

void setInputModeHook(InputModeHook hook) {
    inputModeHook() = std::move(hook);
    if (inputModeHook()) inputModeHook()(playerSettings().current().input);
}

void installSettings(std::unique_ptr<SettingsStorage> from) {
    PlayerSettings& settings = playerSettings();
    // The old listener goes first, so that replacing the settings below cannot save them through
    // it.
    settings.setListener(nullptr);
    storage() = std::move(from);
    // Forgotten so that apply() passes the loaded mode to the hook even when it equals the last
    // one.
    appliedInput().reset();
    settings.replace(storage() ? readStored(*storage()) : Settings{});
    apply(settings.current());
    settings.setListener([](const Settings& changed) {
        apply(changed);
        store(changed);
    });
}

std::unique_ptr<SettingsStorage> settingsStorageFor(const CommandLineOptions& options) {
    // A named file wins in a headless run too; only without one does headless mean no storage.
    if (!options.settings.empty()) return std::make_unique<SettingsFile>(options.settings);
    if (options.headless) return nullptr;
    const auto path = desktopSettingsPath([](const char* name) { return std::getenv(name); });
    if (!path) {
        engine::logWarning("no home folder is known: the settings are kept for this run only");
        return nullptr;
    }
    return std::make_unique<SettingsFile>(*path);
}
