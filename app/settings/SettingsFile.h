// Settings kept in a file. A save writes a temporary file beside it, flushes it to the disk
// and renames it over the old one, so a crash or a full disk mid-write leaves the old
// file whole; the folder is made when missing.
#pragma once

#include "app/settings/SettingsStorage.h"

#include <functional>
#include <optional>
#include <string>

class SettingsFile final : public SettingsStorage {
public:
    // A settings file is a few lines; anything much larger is not one.
    static constexpr size_t kMaxBytes = 64 * 1024;

    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    StoredSettings load() override;
    std::string save(const std::string& text) override;
    std::string where() const override { return path_; }

private:
    std::string path_;
};

// $XDG_CONFIG_HOME/tidyhouse/settings, else ~/.config/tidyhouse/settings from $HOME; nothing
// when neither is an absolute path. `environment` reads a variable (getenv in the game).
std::optional<std::string> desktopSettingsPath(const std::function<const char*(const char*)>& environment);
