// Every scene class by name, for the command line and for scenes that lead to another.
#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <string_view>
#include <vector>

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

struct SceneEntry {
    std::string_view name;
    SceneFactory create;
};

const std::vector<SceneEntry>& sceneRegistry();
// A new scene of the named class; nothing for an unknown name.
std::unique_ptr<engine::Scene> createSceneByName(std::string_view name);
bool isSceneName(std::string_view name);
