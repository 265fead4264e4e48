// Every room of the house, once, in the order the room selection shows them. Adding a room
// is its folder, one row here, its pictures and its tests.
#pragma once

#include "scenes/common/RoomEntry.h"

#include <span>
#include <string_view>

std::span<const RoomEntry> roomTable();
// The row of a room's scene class; nothing for a scene that is not a room.
const RoomEntry* findRoom(std::string_view className);
// A new scene of the room; nothing for a name that is not a room.
std::unique_ptr<engine::Scene> createRoomScene(std::string_view className);
