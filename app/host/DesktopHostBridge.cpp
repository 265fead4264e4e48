#include "app/host/DesktopHostBridge.h"

#include "engine/core/Log.h"

using engine::InputEvent;
using engine::KeyCode;
using engine::Vec2;

namespace {

constexpr int kYes = 0, kNo = 1;

desktop::MessageBox exitDialogue() {
    // No is what Escape and Return choose: a child mashing keys stays in the game.
    return {"Tidy House", "Leave Tidy House?", {"Yes", "No"}, kNo, kNo};
}

desktop::MessageBox gateDialogue(const desktop::GateQuestion& question) {
    desktop::MessageBox box{"Ask a grown-up",
                            "This link leaves the game.\nGrown-ups, please answer: " + question.text(),
                            {},
                            std::nullopt,
                            std::nullopt};
    for (int answer : question.answers) box.buttons.push_back(std::to_string(answer));
    return box;
}

bool isWebLink(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

DesktopHostBridge::DesktopHostBridge(std::unique_ptr<desktop::DesktopPlatform> platform, uint32_t gateSeed)
    : platform_(std::move(platform)), gate_(gateSeed) {}

void DesktopHostBridge::showExitDialogue() {
    if (platform_->ask(exitDialogue()) == kYes) platform_->requestQuit();
}

void DesktopHostBridge::openURL(const std::string& url) {
    if (!isWebLink(url)) {
        engine::logWarning("not opening \"%s\": only web links leave the game", url.c_str());
        return;
    }
    const desktop::GateQuestion question = gate_.next();
    if (platform_->ask(gateDialogue(question)) == question.rightAnswerIndex) platform_->openURL(url);
}

bool DesktopHostBridge::handleInput(const InputEvent& event, Vec2 designPoint) {
    switch (event.type) {
        case InputEvent::Type::KeyPressed:
        case InputEvent::Type::KeyReleased: return routeKey(event);
        default: return routeTouch(event, designPoint);
    }
}

DesktopHostBridge::Owner DesktopHostBridge::ownerOfNewTouch(Vec2 designPoint) const {
    if (interstitial_.isShown()) return Owner::Interstitial;
    if (banner_.covers(designPoint)) return Owner::Banner;
    return Owner::Scene;
}

bool DesktopHostBridge::routeTouch(const InputEvent& event, Vec2 designPoint) {
    if (event.type == InputEvent::Type::TouchBegan) {
        const Owner owner = ownerOfNewTouch(designPoint);
        touchOwners_[event.touchId] = owner;
        if (owner == Owner::Interstitial) interstitial_.touchBegan(event.touchId, designPoint);
        return owner != Owner::Scene;
    }
    const auto it = touchOwners_.find(event.touchId);
    if (it == touchOwners_.end()) return false;  // began before this host was in place
    const Owner owner = it->second;
    if (event.type != InputEvent::Type::TouchMoved) touchOwners_.erase(it);
    if (owner == Owner::Interstitial) {
        if (event.type == InputEvent::Type::TouchEnded) interstitial_.touchEnded(event.touchId, designPoint);
        if (event.type == InputEvent::Type::TouchCancelled) interstitial_.touchCancelled(event.touchId);
    }
    return owner != Owner::Scene;
}

bool DesktopHostBridge::routeKey(const InputEvent& event) {
    if (!interstitial_.isShown()) return false;
    // On a phone the back key closes an ad once it may be closed; the game does not hear it.
    if (event.type == InputEvent::Type::KeyReleased && event.key == KeyCode::Back) interstitial_.backPressed();
    return true;
}

void DesktopHostBridge::draw(engine::Renderer& renderer) {
    banner_.draw(renderer);
    interstitial_.draw(renderer);
}
