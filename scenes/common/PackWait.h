// A scene change that waits for the pack's files it needs. In a browser page the front end's
// and the rooms' files arrive after the first frame; a change asked for before all of them are
// in place holds, with the loading bar filling over the scene that asked, and goes ahead on the
// frame they are. Everywhere else every file is there and the change goes ahead at once.
#pragma once

#include "engine/assets/PackPresence.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "scenes/common/RoomEntry.h"

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class PackWait final : public engine::Node {
public:
    static constexpr const char* kName = "packWait";
    static constexpr int kZOrder = 1000;  // over everything of the scene

    // Runs `go` now when every file under `parts` (folders or files of the pack, which must
    // outlive the wait) is in place; else on the frame they are, the bar shown on `scene`
    // meanwhile. A later call on the same scene takes the place of a wait still running.
    static void whenPresent(engine::Node& scene, std::span<const std::string_view> parts, std::function<void()> go);
    // The same for everything a room needs.
    static void whenRoomPresent(engine::Node& scene, const RoomEntry& room, std::function<void()> go) {
        whenPresent(scene, roomFiles(room), std::move(go));
    }
    static bool isRoomPresent(const RoomEntry& room);

private:
    PackWait();
    static std::vector<std::string_view> roomFiles(const RoomEntry& room);
    void waitFor(std::span<const std::string_view> parts, std::function<void()> go);
    // Fills the bar to the share in place; goes once everything is.
    void check();
    void stop();

    engine::PackPresence presence_;
    std::vector<std::string_view> parts_;
    std::function<void()> go_;
    engine::Sprite* fill_ = nullptr;
};
