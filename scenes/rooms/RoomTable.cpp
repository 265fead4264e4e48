/*
 * Holds the fixed table of rooms, from which scenes are built by class name and the selection lays
 * out its pages. Each row carries a build function for its own class, and that function hands the
 * row on to the new layer, which can then read its exit without a lookup. Compile-time checks
 * guard the page order and the exits.
 */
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

// Gives the room classes one common signature, so that a row can store its builder. The layer
// keeps the entry's address, so the entry must outlive it; the table's rows do, being static.
template <class Room>
std::unique_ptr<engine::Scene> build(const RoomEntry& entry) {
    return SceneLayer::createSceneWith<Room>(entry.className, &entry);
}

constexpr std::string_view kSelection = "SelectionScene";
constexpr RoomExit kBackToSelection{ExitFeedback::Click, kSelection};
constexpr RoomExit kSparkleToHanging{ExitFeedback::Sparkle, "HangingScene"};
constexpr RoomExit kSparkleToSelection{ExitFeedback::Sparkle, kSelection};
constexpr RoomFiles kWashroomFiles{"bath room", "sprayWhite.plist"};
// The laundry's countdown is text; the hanging scene follows it straight away.
constexpr RoomFiles kLaundryFiles{"Lanudry sceen", "hanging sceen", "fonts"};
// The lounge borrows the broom, the paint and the hint hand of the bath room.
constexpr RoomFiles kTvLoungeFiles{"T.v room", "bath room"};

constexpr RoomEntry kRooms[] = {
    {"Garden", build<Garden>, 1, "Selection scene/1.png", kBackToSelection, {"Garden"}},
    {"BedRoomScene", build<BedRoomScene>, 2, "Selection scene/2.png", kBackToSelection, {"Bed room"}},
    {"kitchenScene", build<kitchenScene>, 3, "Selection scene/3.png", kBackToSelection, {"Kitchen"}},
    {"washRoomScene", build<washRoomScene>, 4, "Selection scene/4.png", kBackToSelection, kWashroomFiles},
    {"laundaryScene", build<laundaryScene>, 5, "Selection scene/5.png", kSparkleToHanging, kLaundryFiles},
    {"HangingScene", build<HangingScene>, 6, "Selection scene/6.png", kSparkleToSelection, {"hanging sceen"}},
    {"TvLoungeScene", build<TvLoungeScene>, 7, "Selection scene/7.png", kBackToSelection, kTvLoungeFiles},
};

// The selection pages through the rooms as 1 to 7, in the table's order.
constexpr bool pagesRunOneToSevenInOrder() {
    // SelectionScene fills its thumbnails in table order and reads them at page - 1, so a row out
    // of place would pair a room with another's picture.
    int page = 0;
    for (const RoomEntry& room : kRooms)
        if (room.page != ++page) return false;
    // Catches a row added or removed at the end: eight rows in order would stop at 8, so the 7
    // must change with the table.
    return page == 7;
}
static_assert(pagesRunOneToSevenInOrder(), "the room table's pages must run 1 to 7 in order");

// A next button leads to the room selection or to another room of the table.
constexpr bool everyDestinationIsAScene() {
    for (const RoomEntry& room : kRooms) {
        bool known = room.exit.destination == kSelection;
        // The whole table is searched, so a room may lead to a later row, as laundaryScene on page
        // 5 does to HangingScene on page 6.
        for (const RoomEntry& other : kRooms) known = known || room.exit.destination == other.className;
        if (!known) return false;
    }
    return true;
}
static_assert(everyDestinationIsAScene(), "every room's next button must lead to a scene");

}  // namespace

std::span<const RoomEntry> roomTable() { return kRooms; }

const RoomEntry* findRoom(std::string_view className) {
    for (const RoomEntry& room : kRooms)
        if (room.className == className) return &room;
    return nullptr;
}

std::unique_ptr<engine::Scene> createRoomScene(std::string_view className) {
    const RoomEntry* room = findRoom(className);
    // Null for an unknown name, and also when the room's layer cannot be initialised.
    return room ? room->create(*room) : nullptr;
}
