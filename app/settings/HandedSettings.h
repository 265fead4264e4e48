// Settings kept by someone else (the phone app's own store): the text is handed over at
// start-up and every change is handed back through `keep`, which stores it.
#pragma once

#include "app/settings/SettingsStorage.h"

#include <functional>
#include <string>

class HandedSettings final : public SettingsStorage {
public:
    // `keep` returns why it could not store the text, or empty.
    using Keep = std::function<std::string(const std::string& text)>;

    HandedSettings(std::optional<std::string> text, Keep keep) : text_(std::move(text)), keep_(std::move(keep)) {}

    StoredSettings load() override { return {text_, {}}; }
    std::string save(const std::string& text) override {
        text_ = text;
        return keep_ ? keep_(text) : std::string();
    }
    std::string where() const override { return "kept by the host"; }

private:
    std::optional<std::string> text_;
    Keep keep_;
};
