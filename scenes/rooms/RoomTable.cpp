#include "scenes/rooms/RoomTable.h"

#include "scenes/common/SceneLayer.h"
#include "scenes/rooms/bedroom/BedRoomScene.h"
#include "scenes/rooms/garden/Garden.h"
#include "scenes/rooms/kitchen/kitchenScene.h"
#include "scenes/rooms/laundry/HangingScene.h"
#include "scenes/rooms/laundry/laundaryScene.h"
#include "scenes/rooms/tvlounge/TvLoungeScene.h"
#include "scenes/rooms/washroom/washRoomScene.h"

namespace {

template <class Room>
std::unique_ptr<engine::Scene> build(const RoomEntry& entry) {
    return SceneLayer::createSceneWith<Room>(entry.className, &entry);
}

constexpr RoomExit kBackToSelection{ExitFeedback::Click, "SelectionScene"};

constexpr RoomEntry kRooms[] = {
    {"Garden", build<Garden>, 1, "Selection scene/1.png", kBackToSelection},
    {"BedRoomScene", build<BedRoomScene>, 2, "Selection scene/2.png", kBackToSelection},
    {"kitchenScene", build<kitchenScene>, 3, "Selection scene/3.png", kBackToSelection},
    {"washRoomScene", build<washRoomScene>, 4, "Selection scene/4.png", kBackToSelection},
    {"laundaryScene", build<laundaryScene>, 5, "Selection scene/5.png",
     {ExitFeedback::Sparkle, "HangingScene"}},
    {"HangingScene", build<HangingScene>, 6, "Selection scene/6.png",
     {ExitFeedback::Sparkle, "SelectionScene"}},
    {"TvLoungeScene", build<TvLoungeScene>, 7, "Selection scene/7.png", kBackToSelection},
};

}  // namespace

std::span<const RoomEntry> roomTable() { return kRooms; }

const RoomEntry* findRoom(std::string_view className) {
    for (const RoomEntry& room : kRooms)
        if (room.className == className) return &room;
    return nullptr;
}

std::unique_ptr<engine::Scene> createRoomScene(std::string_view className) {
    const RoomEntry* room = findRoom(className);
    return room ? room->create(*room) : nullptr;
}
