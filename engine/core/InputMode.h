// How a player's pointer reaches the scenes: as it is, or through an aid for players who
// cannot drag (taps only, or a pointer moved with keys).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

enum class InputMode { Direct, Taps, Keys };

// The modes' names, as the command line, the page's address and the settings file write them.
inline constexpr std::array<std::pair<InputMode, std::string_view>, 3> kInputModeNames{{
    {InputMode::Direct, "direct"},
    {InputMode::Taps, "taps"},
    {InputMode::Keys, "keys"},
}};

constexpr std::optional<InputMode> inputModeByName(std::string_view name) {
    for (const auto& [mode, modeName] : kInputModeNames)
        if (modeName == name) return mode;
    return std::nullopt;
}

constexpr std::string_view inputModeName(InputMode mode) {
    for (const auto& [each, name] : kInputModeNames)
        if (each == mode) return name;
    return {};
}

}  // namespace engine
