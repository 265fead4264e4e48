// A room that is not built yet: its name on a plain wall and a working next button, so
// that the whole flow of the game can be played.
#pragma once

#include "engine/scene/Scene.h"

#include <memory>
#include <string>

std::unique_ptr<engine::Scene> createPlaceholderRoom(const std::string& className);
