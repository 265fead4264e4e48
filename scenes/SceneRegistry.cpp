#include "scenes/SceneRegistry.h"

#include "scenes/frontend/LoadingScene.h"
#include "scenes/frontend/MainScene.h"
#include "scenes/frontend/SelectionScene.h"
#include "scenes/rooms/bedroom/BedRoomScene.h"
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
        {kMainScene, MainScene::createScene},
        {kLoadingScene, LoadingScene::createScene},
        {kSelectionScene, SelectionScene::createScene},
        {kGarden, Garden::createScene},
        {kBedRoomScene, BedRoomScene::createScene},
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
