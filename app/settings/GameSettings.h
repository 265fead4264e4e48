// The player's settings at start-up: reads the stored ones (one error line for what cannot
// be read; the defaults stand for it), applies them, and from then on applies and stores
// every change. Music and effects go to the audio engine; the input aid to the hook.
#pragma once

#include "app/CommandLine.h"
#include "app/settings/SettingsStorage.h"
#include "engine/core/InputMode.h"
#include "host/PlayerSettings.h"

#include <functional>
#include <memory>

// Hears the input mode at once (whenever it is set, before or after installSettings), at
// start-up and whenever a parent changes it. The input aid is wired here.
using InputModeHook = std::function<void(engine::InputMode)>;
void setInputModeHook(InputModeHook hook);

// Null storage: the defaults, kept for this run only (a headless run without --settings).
void installSettings(std::unique_ptr<SettingsStorage> storage);

// Where the command line keeps them: the --settings file; else, in a window, the desktop's
// settings file (none, with one warning, when no home folder is known) and headless none.
std::unique_ptr<SettingsStorage> settingsStorageFor(const CommandLineOptions& options);
