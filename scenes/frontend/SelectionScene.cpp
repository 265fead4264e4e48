#include "scenes/frontend/SelectionScene.h"

#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Menu.h"
#include "host/PlayerSettings.h"
#include "scenes/common/Names.h"
#include "scenes/common/PackWait.h"
#include "scenes/common/Pulse.h"
#include "scenes/rooms/RoomTable.h"

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

constexpr float kPagerY = 263;
constexpr float kThumbnailScale = 0.7f;
// Thumbnails 2 to 7 wait this far right of the middle.
constexpr float kWaitingOffset = 1000;
constexpr float kSlideSeconds = 1.0f;
constexpr float kSlidePeriod = 0.3f;
constexpr float kSquashStep = 0.2f;
constexpr float kRoomTransitionSeconds = 0.5f;
constexpr const char* kTickPicture = "Selection scene/tick.png";
// The tick's centre in the thumbnail's own pixels: inside its top-right corner.
constexpr Vec2 kTickInset{70, 70};
constexpr const char* kTickName = "tick";

std::unique_ptr<Action> buttonPulse() { return scaleBetweenForever(1.0f, 0.9f, 1.1f, 1.0f); }

// A squash and stretch, then the room through the horizontal wipe, once its files are in.
std::unique_ptr<Action> squashThenOpen(Node& selection, const RoomEntry& room) {
    return Sequence::create(ScaleTo::create(kSquashStep, 0.7f, 0.8f), ScaleTo::create(kSquashStep, 0.8f, 0.7f),
                            ScaleTo::create(kSquashStep, 0.7f, 0.7f), CallFunc::create([&selection, &room] {
                                PackWait::whenRoomPresent(selection, room, [&room] {
                                    Director::getInstance()->replaceScene(TransitionProgressHorizontal::create(
                                        kRoomTransitionSeconds, room.create(room)));
                                });
                            }));
}

}  // namespace

bool SelectionScene::init() {
    if (!beginInit({false, Keys::LayerKeyboard})) return false;
    showAdmobInterstitial();
    buildLayout();
    addButtons();
    return true;
}

void SelectionScene::buildLayout() {
    background = addSprite("Selection scene/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    for (const RoomEntry& room : roomTable()) {
        const float x = visibleSize.width / 2 + (room.page == 1 ? 0 : kWaitingOffset);
        Sprite* picture = addChild(Sprite::create());
        picture->setPosition(x, kPagerY);
        picture->setName(listEntry("roomThumbnails", room.page - 1));
        picture->setScale(kThumbnailScale);
        roomThumbnails.push_back(picture);
        if (playerSettings().isFinished(room.className)) addTick(picture);
    }
    currentPage = 1;
    keepNearbyThumbnailsLoaded();
}

// A finished room's mark rides on its thumbnail, in its top-right corner once the
// thumbnail's picture (and so its size) is there.
void SelectionScene::addTick(Sprite* picture) {
    Sprite* tick = picture->addChild(Sprite::create(kTickPicture));
    tick->setName(kTickName);
}

void SelectionScene::placeTick(Sprite* picture) {
    Node* tick = picture->findByName(kTickName);
    if (!tick) return;
    const Size size = picture->getContentSize();
    tick->setPosition(size.width - kTickInset.x, size.height - kTickInset.y);
}

// Pictures are decoded for the page in the middle and the pages either side, the only
// ones a slide can bring into view; a thumbnail further away is released once it is out
// of view. A released thumbnail keeps its size, and so its place on the pager line.
void SelectionScene::keepNearbyThumbnailsLoaded() {
    const Rect screen(0, 0, visibleSize.width, visibleSize.height);
    for (const RoomEntry& room : roomTable()) {
        Sprite* picture = thumbnail(room.page);
        if (std::abs(room.page - currentPage) <= 1) {
            if (!picture->getTexture()) {
                picture->setTexture(std::string(room.thumbnail));
                placeTick(picture);
            }
        } else if (picture->getTexture() && !picture->getBoundingBox().intersectsRect(screen)) {
            const Rect size = picture->getTextureRect();
            picture->setTexture(std::shared_ptr<Texture>());
            picture->setTextureRect(size);
        }
    }
    Director::getInstance()->getTextureCache().removeUnused();
}

// The menu at (0, 0) leaves the buttons' positions in design points.
void SelectionScene::addButtons() {
    auto next = MenuItemImage::create("Selection scene/next-button.png", "Selection scene/next-button.png",
                                      [this](MenuItemImage*) { nextPage(); });
    next->setName("nextButton");
    next->setPosition(867.8086f, 277.8362f);
    next->runAction(buttonPulse());
    auto back = MenuItemImage::create("Selection scene/back-button.png", "Selection scene/back-button.png",
                                      [this](MenuItemImage*) { previousPage(); });
    back->setName("backButton");
    back->setPosition(83.0643f, 277.8362f);
    back->runAction(buttonPulse());
    back->setVisible(false);
    nextButton = next.get();
    backButton = back.get();
    buttonMenu = addChild(Menu::create(std::move(next), std::move(back)), 10);
    buttonMenu->setName("buttonMenu");
    buttonMenu->setPosition(0, 0);
}

bool SelectionScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    for (const RoomEntry& room : roomTable())
        if (hits(thumbnail(room.page), point)) thumbnail(room.page)->runAction(squashThenOpen(*this, room));
    return true;
}

// The button is hidden on the last page (and back on the first); the guards keep the
// page in range all the same.
void SelectionScene::nextPage() {
    if (currentPage == pageCount()) return;
    const int page = ++currentPage;
    backButton->setVisible(true);
    stopThumbnails();
    Sprite* leaving = thumbnail(page - 1);
    slide(leaving, -leaving->getContentSize().width / 2);
    slide(thumbnail(page), visibleSize.width / 2);
    if (page == pageCount()) nextButton->setVisible(false);
    keepNearbyThumbnailsLoaded();
}

void SelectionScene::previousPage() {
    if (currentPage == 1) return;
    const int page = --currentPage;
    nextButton->setVisible(true);
    stopThumbnails();
    if (page == 1) backButton->setVisible(false);
    Sprite* leaving = thumbnail(page + 1);
    slide(leaving, visibleSize.width + leaving->getContentSize().width / 2);
    slide(thumbnail(page), visibleSize.width / 2);
    keepNearbyThumbnailsLoaded();
}

// Also cancels a squash that is on its way to opening a room.
void SelectionScene::stopThumbnails() {
    for (Sprite* room : roomThumbnails) room->stopAllActions();
}

void SelectionScene::slide(Sprite* picture, float x) {
    picture->runAction(EaseElasticOut::create(MoveTo::create(kSlideSeconds, {x, kPagerY}), kSlidePeriod));
}
