// What a parent sets for the player (music, sounds, a way to play without dragging) and
// the rooms the player has finished, kept for the whole run and across runs.
//
// The scenes read and note finished rooms here; the app applies the rest (the audio
// engine, the input aid) and stores every change through its listener. The stored form
// is a small readable text of "key = value" lines (see writeSettings).
#pragma once

#include "engine/core/InputMode.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Settings {
    bool music = true;
    bool sounds = true;
    engine::InputMode input = engine::InputMode::Direct;
    std::set<std::string, std::less<>> finishedRooms;  // scene class names

    bool operator==(const Settings&) const = default;
};

// The text form, one "key = value" line each:
//   music = on|off
//   sounds = on|off
//   input = direct|taps|keys
//   finished = Garden, BedRoomScene        (room class names; empty when none)
std::string writeSettings(const Settings& settings);

struct SettingsReading {
    Settings settings;
    // What could not be read, one entry a line or name ("line 3: unknown key \"colour\"").
    std::vector<std::string> problems;
};
// Reads what it can: a line it cannot read (unknown key, bad value, a name that is not a
// room, no "=") leaves that setting at its default and is noted; every other line counts.
// Blank lines and lines starting with '#' are skipped.
SettingsReading readSettings(std::string_view text, const std::function<bool(std::string_view)>& isRoom);

class PlayerSettings {
public:
    using Listener = std::function<void(const Settings&)>;

    const Settings& current() const { return settings_; }
    bool isFinished(std::string_view room) const { return settings_.finishedRooms.contains(room); }

    void setMusic(bool on);
    void setSounds(bool on);
    void setInput(engine::InputMode input);
    void markFinished(std::string_view room);
    void clearFinished();
    // The whole set at once (settings read at start-up); the listener hears it.
    void replace(Settings settings);

    // Hears every change, after it is made. One listener: the app's.
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    void change(const std::function<void(Settings&)>& edit);

    Settings settings_;
    Listener listener_;
};

// The run's settings. Until the app reads stored ones, the defaults stand.
PlayerSettings& playerSettings();
