// Where the player's settings are kept between runs: a file on the desktop, the page's
// local storage on the web, the phone app's own store (handed over by the Java host).
#pragma once

#include <optional>
#include <string>

struct StoredSettings {
    std::optional<std::string> text;  // nothing: none stored yet (a first run) or unreadable
    std::string error;                // why it could not be read, when it could not
};

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;

    virtual StoredSettings load() = 0;
    // Replaces what is stored; the reason when it could not, else empty.
    virtual std::string save(const std::string& text) = 0;
    // Names the place in messages ("/home/ann/.config/tidyhouse/settings").
    virtual std::string where() const = 0;
};
