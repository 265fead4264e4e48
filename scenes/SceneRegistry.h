// Every scene class by name, for the command line and for scenes that lead to another:
// the three front-end scenes, then the rooms of the room table.
#pragma once

#include "engine/scene/Scene.h"
#include "scenes/common/RoomEntry.h"

#include <memory>
#include <string_view>
#include <vector>

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct SceneEntry {
    std::string_view name;
    SceneFactory frontEnd = nullptr;  // a front-end scene's factory
    const RoomEntry* room = nullptr;  // or a room's row

    std::unique_ptr<engine::Scene> create() const { return room ? room->create(*room) : frontEnd(); }
};

const std::vector<SceneEntry>& sceneRegistry();
// The named class's entry; nothing for an unknown name.
const SceneEntry* findScene(std::string_view name);
// A new scene of the named class; nothing for an unknown name.
std::unique_ptr<engine::Scene> createSceneByName(std::string_view name);
bool isSceneName(std::string_view name);
