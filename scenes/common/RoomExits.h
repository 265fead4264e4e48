// How each room's next button leads away.
#pragma once

#include <optional>
#include <string_view>

enum class ExitFeedback {
    Click,    // plays the click
    Sparkle,  // the sparkle at (800, 310) with its sound
};

struct RoomExit {
    std::string_view room;          // the scene class
    bool buttonMustBeVisible;       // else the hidden button's place already leads away
    ExitFeedback feedback;
    std::string_view destination;   // the scene class it goes to
};

inline constexpr RoomExit kRoomExits[] = {
    {"BedRoomScene", false, ExitFeedback::Click, "SelectionScene"},
    {"Garden", true, ExitFeedback::Click, "SelectionScene"},
    {"HangingScene", false, ExitFeedback::Sparkle, "SelectionScene"},
    {"laundaryScene", true, ExitFeedback::Sparkle, "HangingScene"},
    {"kitchenScene", false, ExitFeedback::Click, "SelectionScene"},
    {"TvLoungeScene", false, ExitFeedback::Click, "SelectionScene"},
    {"washRoomScene", true, ExitFeedback::Click, "SelectionScene"},
};

inline std::optional<RoomExit> roomExitFor(std::string_view room) {
    for (const RoomExit& exit : kRoomExits)
        if (exit.room == room) return exit;
    return std::nullopt;
}
