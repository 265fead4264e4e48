/*
 * Answers the game's host calls with placeholder ads and dialogues, and decides for each input
 * event whether the host or the scene gets it. A request opens a dialogue together with an action,
 * input is routed to that dialogue, and after each event a finished one is removed and its action
 * run if it was confirmed. Touches and keys are remembered from their beginning, so their end goes
 * the same way.
 */
#include "app/host/DesktopHostBridge.h"

#include "app/host/desktop/ExitDialogue.h"
#include "app/host/desktop/GateDialogue.h"
#include "app/host/desktop/SettingsCard.h"
#include "engine/core/Log.h"

using engine::InputEvent;
using engine::Vec2;

namespace {
bool isWebLink(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }
}  // namespace

DesktopHostBridge::DesktopHostBridge(std::unique_ptr<desktop::DesktopPlatform> platform, AdMode ads, uint32_t gateSeed)
    : platform_(std::move(platform)), ads_(ads), gate_(gateSeed) {}

void DesktopHostBridge::showAddBanner() {
    if (ads_ == AdMode::Placeholder) banner_.show();
}

void DesktopHostBridge::requestNewInterstitial() {
    if (ads_ == AdMode::Placeholder)
        interstitial_.request();
    else
        interstitialRequested_ = true;
}

std::optional<bool> DesktopHostBridge::isInterstialClosed() {
    // Without ads this is false until the first request and true from then on, as nothing resets
    // the flag.
    if (ads_ == AdMode::None) return interstitialRequested_;
    return interstitial_.isClosed();
}

void DesktopHostBridge::showExitDialogue() {
    open(std::make_unique<desktop::ExitDialogue>(platform_->exitWording()), [this] { platform_->requestQuit(); });
}

void DesktopHostBridge::openURL(const std::string& url) {
    if (!isWebLink(url)) {
        engine::logWarning("not opening \"%s\": only web links leave the game", url.c_str());
        return;
    }
    // The address is copied into the action, which runs only once the gate is answered, long after
    // the caller's string may be gone.
    open(std::make_unique<desktop::GateDialogue>(gate_.next()), [this, url] { platform_->openURL(url); });
}

void DesktopHostBridge::openParentsSettings() {
    // Two dialogues in a row: confirming the gate opens the card, which has no action of its own.
    open(std::make_unique<desktop::GateDialogue>(gate_.next(), desktop::GateDialogue::kSettingsPurpose),
         [this] { open(std::make_unique<desktop::SettingsCard>(), nullptr); });
}

void DesktopHostBridge::open(std::unique_ptr<desktop::Dialogue> dialogue, std::function<void()> onConfirmed) {
    // A request made meanwhile is dropped, not queued, and the open dialogue keeps its own action.
    if (dialogue_) return;  // one at a time: the open one is answered first
    dialogue_ = std::move(dialogue);
    onConfirmed_ = std::move(onConfirmed);
}

void DesktopHostBridge::closeFinishedDialogue() {
    if (!dialogue_ || dialogue_->isOpen()) return;
    const bool confirmed = dialogue_->outcome() == desktop::Dialogue::Outcome::Confirmed;
    // The dialogue and its action are cleared before the action runs, because the action may open
    // the next dialogue: with dialogue_ still set, open() would ignore the settings card, and
    // clearing afterwards would wipe the card's state.
    dialogue_.reset();
    const std::function<void()> action = std::move(onConfirmed_);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    onConfirmed_ = nullptr;
    if (confirmed && action) action();
}

bool DesktopHostBridge::handleInput(const InputEvent& event, Vec2 designPoint) {
    const bool taken = event.type == InputEvent::Type::KeyPressed || event.type == InputEvent::Type::KeyReleased
                           ? routeKey(event)
                           : routeTouch(event, designPoint);
    // Done after routing, so a dialogue is never destroyed while one of its own input methods is
    // running.
    closeFinishedDialogue();
    return taken;
}

// Asks from the topmost layer down, the reverse of the order in draw(), so a touch goes to what
// the player sees there.
DesktopHostBridge::Owner DesktopHostBridge::ownerOfNewTouch(Vec2 designPoint) const {
    if (dialogue_) return Owner::Dialogue;
    if (interstitial_.isShown()) return Owner::Interstitial;
    if (banner_.covers(designPoint)) return Owner::Banner;
    return Owner::Scene;
}

bool DesktopHostBridge::routeTouch(const InputEvent& event, Vec2 designPoint) {
    if (event.type == InputEvent::Type::TouchBegan) {
        const Owner owner = ownerOfNewTouch(designPoint);
        touchOwners_[event.touchId] = owner;
        if (owner == Owner::Dialogue) dialogue_->touchBegan(event.touchId, designPoint);
        if (owner == Owner::Interstitial) interstitial_.touchBegan(event.touchId, designPoint);
        return owner != Owner::Scene;
    }
    const auto it = touchOwners_.find(event.touchId);
    if (it == touchOwners_.end()) return false;  // began before this host was in place
    const Owner owner = it->second;
    // The end or cancellation frees the id for a new touch, while a move keeps the entry. The
    // owner was copied first because erase invalidates the iterator.
    if (event.type != InputEvent::Type::TouchMoved) touchOwners_.erase(it);
    const bool ended = event.type == InputEvent::Type::TouchEnded;
    const bool cancelled = event.type == InputEvent::Type::TouchCancelled;
    // A touch whose dialogue has closed meanwhile just ends.
    if (owner == Owner::Dialogue && dialogue_) {
        if (ended) dialogue_->touchEnded(event.touchId, designPoint);
        if (cancelled) dialogue_->touchCancelled(event.touchId);
    }
    if (owner == Owner::Interstitial) {
        if (ended) interstitial_.touchEnded(event.touchId, designPoint);
        if (cancelled) interstitial_.touchCancelled(event.touchId);
    }
    // Still reported as taken when the dialogue is gone or the banner hidden, so the scene gets no
    // end for a touch it never saw begin.
    return owner != Owner::Scene;
}

bool DesktopHostBridge::routeKey(const InputEvent& event) {
    if (event.type == InputEvent::Type::KeyPressed) {
        if (!takesKeys()) return false;
        keysPressedForHost_.insert(event.key);
        if (dialogue_) dialogue_->keyPressed(event.key);
        return true;
    }
    // Tells whether the press was kept from the scene. If Back is pressed in a dialogue that
    // closes at once, the release finds nothing open, yet this is true and the scene doesn't hear
    // it.
    const bool pressedForHost = keysPressedForHost_.erase(event.key) > 0;
    if (dialogue_) {
        dialogue_->keyReleased(event.key);
    } else if (interstitial_.isShown()) {
        // On a phone the back key closes an ad once it may be closed; the game does not hear it.
        if (event.key == engine::KeyCode::Back) interstitial_.backPressed();
    } else {
        return pressedForHost;
    }
    return true;
}

// Later drawings cover earlier ones: the dialogue lies over the interstitial, and that over the
// banner.
void DesktopHostBridge::draw(engine::Renderer& renderer) {
    banner_.draw(renderer);
    interstitial_.draw(renderer);
    if (dialogue_) dialogue_->draw(renderer);
}
