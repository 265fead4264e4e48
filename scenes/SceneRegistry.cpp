/*
 * Joins the front-end scenes and the rooms in one list, built on first use, and looks scenes up in
 * it by exact name. Creating a scene by name and testing a name both go through findScene().
 */
#include "scenes/SceneRegistry.h"

#include "scenes/frontend/LoadingScene.h"
#include "scenes/frontend/MainScene.h"
#include "scenes/frontend/SelectionScene.h"
#include "scenes/rooms/RoomTable.h"

const std::vector<SceneEntry>& sceneRegistry() {
    static const std::vector<SceneEntry> entries = [] {
        std::vector<SceneEntry> list = {
            {"MainScene", MainScene::createScene},
            {"LoadingScene", LoadingScene::createScene},
            {"SelectionScene", SelectionScene::createScene},
        };
        // Each entry points at its row, so the table's rows must stay where they are for the whole
        // run. With room set, create() never calls the null factory.
        for (const RoomEntry& room : roomTable()) list.push_back({room.className, nullptr, &room});
        return list;
    }();
    return entries;
}

const SceneEntry* findScene(std::string_view name) {
    // The list does not change once built, so the returned pointer stays good.
    for (const SceneEntry& entry : sceneRegistry())
        if (entry.name == name) return &entry;
    return nullptr;
}

std::unique_ptr<engine::Scene> createSceneByName(std::string_view name) {
    const SceneEntry* entry = findScene(name);
    return entry ? entry->create() : nullptr;
}

bool isSceneName(std::string_view name) { return findScene(name) != nullptr; }
