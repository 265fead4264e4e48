#include "scenes/SceneRegistry.h"

#include "scenes/rooms/garden/Garden.h"
#include "scenes/rooms/placeholder/PlaceholderRoom.h"


namespace {

template <const char* Name>
std::unique_ptr<engine::Scene> placeholder() {
    return createPlaceholderRoom(Name);
}

constexpr char kMainScene[] = "MainScene";
constexpr char kLoadingScene[] = "LoadingScene";
constexpr char kSelectionScene[] = "SelectionScene";
constexpr char kGarden[] = "Garden";
constexpr char kBedRoomScene[] = "BedRoomScene";
constexpr char kKitchenScene[] = "kitchenScene";
constexpr char kWashRoomScene[] = "washRoomScene";
constexpr char kLaundaryScene[] = "laundaryScene";
constexpr char kHangingScene[] = "HangingScene";
constexpr char kTvLoungeScene[] = "TvLoungeScene";

}  // namespace

const std::vector<SceneEntry>& sceneRegistry() {
    static const std::vector<SceneEntry> entries = {
        {kMainScene, placeholder<kMainScene>},
        {kLoadingScene, placeholder<kLoadingScene>},
        {kSelectionScene, placeholder<kSelectionScene>},
        {kGarden, Garden::createScene},
        {kBedRoomScene, placeholder<kBedRoomScene>},
        {kKitchenScene, placeholder<kKitchenScene>},
        {kWashRoomScene, placeholder<kWashRoomScene>},
        {kLaundaryScene, placeholder<kLaundaryScene>},
        {kHangingScene, placeholder<kHangingScene>},
        {kTvLoungeScene, placeholder<kTvLoungeScene>},
    };
    return entries;
}

std::unique_ptr<engine::Scene> createSceneByName(std::string_view name) {
    for (const SceneEntry& entry : sceneRegistry())
        if (entry.name == name) return entry.create();
    return nullptr;
}

bool isSceneName(std::string_view name) {
    for (const SceneEntry& entry : sceneRegistry())
        if (entry.name == name) return true;
    return false;
}
