// The player's settings in the page's local storage, under one key. A browser that keeps
// no storage (private windows may refuse it) gives the defaults and saves nothing.
#pragma once

#include "app/settings/SettingsStorage.h"

class LocalStorageSettings final : public SettingsStorage {
public:
    static constexpr const char* kKey = "tidyhouse.settings";

    StoredSettings load() override;
    std::string save(const std::string& text) override;
    std::string where() const override { return std::string("in the page's local storage (") + kKey + ")"; }
};
