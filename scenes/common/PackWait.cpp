/*
 * Holds a scene change back until the pack has the files it needs, using one node per scene that
 * is found again by its name. A change whose files are in place runs at once; otherwise it is
 * stored in the node, which looks again on a schedule and moves the bar. When the share is full,
 * the node stops itself and runs the stored change.
 */
#include "scenes/common/PackWait.h"

#include "engine/core/Log.h"

#include <iterator>
#include <utility>

using namespace engine;

namespace {

// The loading scene's bar, whose pictures come with the menu's files.
constexpr const char* kBarBackground = "LoadingScene/bar/bgBar.png";
constexpr const char* kBarFill = "LoadingScene/bar/1.png";
constexpr Vec2 kBarCentre{480, 40};
constexpr float kFillWidth = 412;
constexpr const char* kCheckKey = "check";

}  // namespace

PackWait::PackWait() : presence_(PackManifest::current()) {
    setName(kName);
    addChild(Sprite::create(kBarBackground))->setPosition(kBarCentre);
    fill_ = addChild(Sprite::create(kBarFill), 1);
    fill_->setAnchorPoint({0, 0.5f});
    fill_->setPosition(kBarCentre.x - kFillWidth / 2, kBarCentre.y);
    // With the anchor at its left edge the fill grows to the right from x 480 - 206 = 274.
    fill_->setScaleX(0);
}

void PackWait::whenPresent(Node& scene, std::span<const std::string_view> parts, std::function<void()> go) {
    auto* wait = static_cast<PackWait*>(scene.getChildByName(kName));
    if (PackPresence(PackManifest::current()).allPresent(parts)) {
        // Drops the older change still waiting on this scene, or it would run later on top of this
        // one.
        if (wait) wait->stop();
        go();
        return;
    }
    if (!wait) wait = scene.addChild(std::unique_ptr<PackWait>(new PackWait()), kZOrder);
    wait->waitFor(parts, std::move(go));
}

std::vector<std::string_view> PackWait::roomFiles(const RoomEntry& room) {
    std::vector<std::string_view> files;
    for (std::string_view own : room.files)
        if (!own.empty()) files.push_back(own);
    files.insert(files.end(), std::begin(kEveryRoomsFiles), std::end(kEveryRoomsFiles));
    return files;
}

bool PackWait::isRoomPresent(const RoomEntry& room) {
    return PackPresence(PackManifest::current()).allPresent(roomFiles(room));
}

void PackWait::waitFor(std::span<const std::string_view> parts, std::function<void()> go) {
    // Copies the views out of the span, which may point at a temporary list such as the one
    // roomFiles returns.
    parts_.assign(parts.begin(), parts.end());
    go_ = std::move(go);
    setVisible(true);
    log("waiting for the files of %.*s", static_cast<int>(parts_.front().size()), parts_.front().data());
    schedule([this](float) { check(); }, 0, kCheckKey);
    // Sets the bar to its true share straight away instead of leaving the last wait's width until
    // the schedule fires.
    check();
}

void PackWait::check() {
    const double share = presence_.presentShare(parts_);
    fill_->setScaleX(static_cast<float>(share));
    if (share < 1) return;
    // Taken out first because stop() clears go_; the local function also stays alive if the change
    // removes this node.
    std::function<void()> go = std::exchange(go_, nullptr);
    stop();
    go();
}

void PackWait::stop() {
    unschedule(kCheckKey);
    setVisible(false);
    go_ = nullptr;
}
