/*
 * Converts settings to and from their text and holds the run's copy. readSettings() hands each
 * numbered line to a Reader, which picks the setting by its key and either fills it in or adds a
 * problem, so a bad line does not stop the ones after it. writeSettings() uses the same keys, so
 * its text can be read back. The setters of PlayerSettings each pass a small edit to change(),
 * where the new settings are stored and the listener is called.
 */
#include "host/PlayerSettings.h"

#include <optional>

namespace {

std::string_view trimmed(std::string_view text) {
    // The carriage return is here so that lines ending in CR LF read like the others.
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    // All blanks: without this return, substr would be given npos as its start and throw.
    if (first == std::string_view::npos) return {};
    // For " on\r" the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view onOff(bool on) { return on ? "on" : "off"; }

std::optional<bool> readOnOff(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

std::string quoted(std::string_view text) {
    constexpr size_t kShown = 40;  // a damaged line may be long; its start says enough
    std::string shown(text.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

// Holds references to the result and the room check, so it must not outlive either.
class Reader {
public:
    Reader(SettingsReading& out, const std::function<bool(std::string_view)>& isRoom) : out_(out), isRoom_(isRoom) {}

    void line(int number, std::string_view text) {
        text = trimmed(text);
        if (text.empty() || text.front() == '#') return;
        // The first "=" divides the line; a later one belongs to the value, so "music = on = off"
        // is noted as a bad value.
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos) return problem(number, "no \"=\" in " + quoted(text));
        const std::string_view key = trimmed(text.substr(0, equals));
        const std::string_view value = trimmed(text.substr(equals + 1));
        // When a key is repeated, the last readable value wins; finished lines add up instead.
        if (key == "music") return onOffValue(number, key, value, out_.settings.music);
        if (key == "sounds") return onOffValue(number, key, value, out_.settings.sounds);
        if (key == "input") return inputValue(number, value);
        if (key == "finished") return finishedValue(number, value);
        problem(number, "unknown key " + quoted(key));
    }

private:
    void problem(int number, const std::string& what) {
        out_.problems.push_back("line " + std::to_string(number) + ": " + what);
    }

    void onOffValue(int number, std::string_view key, std::string_view value, bool& setting) {
        if (auto on = readOnOff(value))
            setting = *on;
        else
            problem(number, std::string(key) + " is neither on nor off: " + quoted(value));
    }

    void inputValue(int number, std::string_view value) {
        if (auto mode = engine::inputModeByName(value)) {
            out_.settings.input = *mode;
            return;
        }
        problem(number, "input is not direct, taps or keys: " + quoted(value));
    }

    // Every name that is a room counts, even beside one that is not.
    void finishedValue(int number, std::string_view value) {
        // For "Garden, Attic" the comma is at 6: "Garden" is looked up, then " Attic" is left for
        // the next round and trimmed there. Empty names, as after a trailing comma, are passed
        // over.
        while (!value.empty()) {
            const size_t comma = value.find(',');
            const std::string_view name = trimmed(value.substr(0, comma));
            if (!name.empty() && isRoom_(name))
                out_.settings.finishedRooms.emplace(name);
            else if (!name.empty())
                problem(number, "not a room: " + quoted(name));
            value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
        }
    }

    SettingsReading& out_;
    const std::function<bool(std::string_view)>& isRoom_;
};

}  // namespace

std::string writeSettings(const Settings& settings) {
    std::string text = "# Tidy House settings\n";
    text += "music = " + std::string(onOff(settings.music)) + "\n";
    text += "sounds = " + std::string(onOff(settings.sounds)) + "\n";
    text += "input = " + std::string(engine::inputModeName(settings.input)) + "\n";
    // No blank after "=" yet: the first separator brings it, so an empty set ends the line right
    // here. The set is sorted, so equal settings give equal text.
    text += "finished =";
    const char* separator = " ";
    for (const std::string& room : settings.finishedRooms) {
        text += separator + room;
        separator = ", ";
    }
    return text + "\n";
}

SettingsReading readSettings(std::string_view text, const std::function<bool(std::string_view)>& isRoom) {
    SettingsReading reading;
    Reader reader(reading, isRoom);
    // The number goes up for blank and comment lines too, so that it matches what an editor shows.
    // A last line without a newline is still read.
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        reader.line(number, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return reading;
}

void PlayerSettings::setMusic(bool on) {
    change([on](Settings& s) { s.music = on; });
}

void PlayerSettings::setSounds(bool on) {
    change([on](Settings& s) { s.sounds = on; });
}

void PlayerSettings::setInput(engine::InputMode input) {
    change([input](Settings& s) { s.input = input; });
}

void PlayerSettings::markFinished(std::string_view room) {
    change([room](Settings& s) { s.finishedRooms.emplace(room); });
}

void PlayerSettings::clearFinished() {
    change([](Settings& s) { s.finishedRooms.clear(); });
}

void PlayerSettings::replace(Settings settings) {
    // Moving out of the captured argument is sound because change() runs the edit exactly once.
    change([&settings](Settings& s) { s = std::move(settings); });
}

// Only a real change is heard, so that noting a finished room again writes nothing.
void PlayerSettings::change(const std::function<void(Settings&)>& edit) {
    // The edit works on a copy, so the old settings are still there to compare with.
    Settings next = settings_;
    edit(next);
    if (next == settings_) return;
    // Stored before the listener is called, so current() already agrees with what the listener is
    // given.
    settings_ = std::move(next);
    if (listener_) listener_(settings_);
}

PlayerSettings& playerSettings() {
    static PlayerSettings settings;
    return settings;
}
