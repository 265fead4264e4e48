// What the game knows of a room: its scene class, how the selection shows it and how its
// next button leads away. The rows themselves are the room table (scenes/rooms/RoomTable).
#pragma once

#include "engine/scene/Scene.h"

#include <array>
#include <memory>
#include <string_view>

enum class ExitFeedback {
    Click,    // plays the click
    Sparkle,  // the sparkle at (800, 310) with its sound
};

// The next button answers only while it is shown.
struct RoomExit {
    ExitFeedback feedback;
    std::string_view destination;  // the scene class it goes to
};

struct RoomEntry;
// Builds the room's scene; the room keeps its entry for the way out.
using RoomFactory = std::unique_ptr<engine::Scene> (*)(const RoomEntry&);

// The parts of the pack every room draws on besides its own: the home and next buttons,
// the sparkle and the sounds.
inline constexpr std::string_view kEveryRoomsFiles[] = {"Home", "Garden/next-button1.png", "ParticalSystem", "sound"};

// The folders and files of the pack a room needs besides kEveryRoomsFiles; unused places empty.
using RoomFiles = std::array<std::string_view, 3>;

struct RoomEntry {
    std::string_view className;  // the scene class, as `--scene` and the trace name it
    RoomFactory create;
    int page;                    // the selection page, 1 first
    std::string_view thumbnail;  // the selection's picture of the room
    RoomExit exit;
    RoomFiles files;
};
