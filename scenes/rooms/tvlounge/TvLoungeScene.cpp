#include "scenes/rooms/tvlounge/TvLoungeScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "scenes/common/Pulse.h"

#include <string>

using namespace engine;
using namespace tvlounge;

// Rows in creation order: among equal z the later one draws on top.
const TvLoungeScene::PlacedRow TvLoungeScene::kRoomRows[] = {
    {&TvLoungeScene::sofa, {"sofa", "T.v room/sofa-2.png", {140.18f, 110}, 0}},
    {&TvLoungeScene::table, {"table", "T.v room/table.png", {632.23f, 130}, 0}},
    {&TvLoungeScene::tableHand, {"tableHand", "T.v room/table-hand.png", {599.6f, 67}, 0}},
    {nullptr, {"window", "T.v room/window-2.png", {390.15f, 358}, 0}},
    {nullptr, {"lamp", "T.v room/lamp.png", {908.49f, 100}, 0}},
    {&TvLoungeScene::chair, {"chair", "T.v room/chair.png", {442.37f, 103}, 2}},
    {&TvLoungeScene::vase, {"vase", "T.v room/guldan.png", {270.63f, 144}, 0}},
    {&TvLoungeScene::remote, {"remote", "T.v room/remote.png", {588.68f, 15}, 0}},
    {&TvLoungeScene::tvScreen, {"tvScreen", "T.v room/tv-screen.png", {614.33f, 277}, 2}},
    {nullptr, {"tv", "T.v room/tv.png", {613.92f, 277}, 0}},
    {nullptr, {"stairs", "T.v room/stair-2.png", {384.04f, 143}, 0}},
    {&TvLoungeScene::basket, {"basket", "T.v room/basket.png", {789.71f, 60}, 0}},
    {&TvLoungeScene::cushion, {"cushion", "T.v room/kushion.png", {844, 43}, 0}},
};
const TvLoungeScene::PlacedRow TvLoungeScene::kRailAndBasketFrontRows[] = {
    {nullptr, {"stairArm", "T.v room/stair-arm.png", {443.97f, 255}, 0}},
    {nullptr, {"basketFront", "T.v room/basketf.png", {789.71f, 50}, 3}},
};

// Indexed by Furniture. The vase has no target sprite: it counts as in its place at the
// first move after it is taken, so any drag of it puts it on the table.
const std::array<TvLoungeScene::FurnitureMembers, kFurnitureCount> TvLoungeScene::kFurniture = {{
    {&TvLoungeScene::tableHand, &TvLoungeScene::table, &TvLoungeScene::fitTablePart},
    {&TvLoungeScene::chair, &TvLoungeScene::table, &TvLoungeScene::placeChair},
    {&TvLoungeScene::vase, nullptr, &TvLoungeScene::placeVase},
    {&TvLoungeScene::cushion, &TvLoungeScene::sofa, &TvLoungeScene::placeCushion},
}};

// --- layout ---------------------------------------------------------------------------

bool TvLoungeScene::init() {
    if (!beginInit({/*perFrameUpdate*/ true, Keys::None})) return false;
    addSprite("T.v room/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    addRows(kRoomRows);
    addHintHand();
    addRows(kRailAndBasketFrontRows);
    addList(kCobwebsList, kCobwebs, cobwebs);
    addList(kWallStainsList, kWallStains, wallStains);
    useTools(kTools);
    addToolButton(kBroomTool);
    addToolButton(kPaintTool);
    addNextButtonAndTools();
    addList(kItemsList, kItems, items);
    createStarParticals();
    return true;
}

void TvLoungeScene::addRows(std::span<const PlacedRow> rows) {
    for (const PlacedRow& row : rows) {
        Sprite* sprite = addSprite(row.sprite);
        if (row.member) this->*row.member = sprite;
    }
}

void TvLoungeScene::addHintHand() {
    hintHand = addSprite("bath room/hand.png", {}, 7, "hintHand");
    hintHand->setVisible(false);
    hintHand->runAction(pulseForever(kHintPulse));
}

// All three wait hidden at the origin; none answers a touch there.
void TvLoungeScene::addNextButtonAndTools() {
    addNextButton(kNextButton);
    addTool(kBroomTool);
    addTool(kPaintTool);
    cleans(kBroomTool, cobwebs, kCobwebFade);
    cleans(kPaintTool, wallStains, kStainFade);
}

// --- touch down -----------------------------------------------------------------------

// Every check runs, so one touch can take several things at once.
bool TvLoungeScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    returnToSelection(nextButton, point);
    pickItem(point);
    for (Furniture piece : {kTablePart, kChair, kVase, kCushion}) pickFurniture(piece, point);
    pressToolBar(point);
    pressRemote(point);
    return true;
}

// Only the first thing in list order under the finger is taken, also one already in the basket.
void TvLoungeScene::pickItem(Vec2 point) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!hits(items[i], point)) continue;
        playClick();
        hintOver(basket, kHintY, false, true);
        isItemPicked[i] = true;
        return;
    }
}

void TvLoungeScene::pickFurniture(Furniture piece, Vec2 point) {
    if (!isFurnitureEnabled[piece] || !hits(this->*kFurniture[piece].sprite, point)) return;
    hintHand->setVisible(false);
    playClick();
    isFurniturePicked[piece] = true;
}

// A second tap starts the moves again from where the remote stands.
void TvLoungeScene::pressRemote(Vec2 point) {
    if (!hits(remote, point)) return;
    playClick();
    remote->runAction(Sequence::create(MoveTo::create(kRemoteRiseSeconds, kRemoteRaised),
                                       DelayTime::create(kRemoteWait), CallFunc::create([this] { settleRemote(); })));
}

void TvLoungeScene::settleRemote() {
    tvScreen->runAction(FadeOut::create(kScreenFadeSeconds));
    remote->runAction(Sequence::create(MoveTo::create(kRemoteSettleSeconds, kRemoteOnTheTable),
                                       RotateTo::create(kRemoteTurnSeconds, kRemoteTurn),
                                       DelayTime::create(kRemoteRestSeconds)));
}

// --- touch move -----------------------------------------------------------------------

void TvLoungeScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    carryItems(point);
    for (Furniture piece : {kTablePart, kChair, kCushion, kVase}) carryFurniture(piece, point);
    moveTools(point);
}

void TvLoungeScene::carryItems(Vec2 point) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!isItemPicked[i]) continue;
        Sprite* item = items[i];
        item->setPosition(point);
        item->setLocalZOrder(kCarriedItemZ);
        if (reaches(item, basket, rows::Reach::BoxesMeet)) dropIntoBasket(item, isItemPicked[i]);
    }
}

// Every drop counts, also of a thing taken back out; each one from the 13th on points at
// the table part again.
void TvLoungeScene::dropIntoBasket(Sprite* item, bool& picked) {
    sparkleWithChimeAt(kInTheBasket);
    picked = false;
    item->setPosition(kInTheBasket);
    hintHand->setVisible(false);
    ++itemsInBasket;
    if (itemsInBasket <= kDropsBeforeTheTablePart) return;
    isFurnitureEnabled[kTablePart] = true;
    hintOver(tableHand, kHintY, false, true);
}

void TvLoungeScene::carryFurniture(Furniture piece, Vec2 point) {
    if (!isFurniturePicked[piece]) return;
    const FurnitureMembers& members = kFurniture[piece];
    Sprite* sprite = this->*members.sprite;
    sprite->setPosition(point);
    if (members.target && !reaches(sprite, this->*members.target, rows::Reach::BoxesMeet)) return;
    isFurniturePicked[piece] = false;
    (this->*members.place)();
}

// The table turns from 0.2 s to 0.7 s after the drop, the part from 0.5 s to 1.0 s, and
// the part jumps into place at 1.5 s with the sparkle.
void TvLoungeScene::fitTablePart() {
    tableHand->runAction(Sequence::create(
        CallFunc::create([this] {
            table->runAction(
                Sequence::create(DelayTime::create(kTableWait), RotateTo::create(kTableTurnSeconds, kTableLevel)));
        }),
        DelayTime::create(kTablePartWait), RotateTo::create(kTablePartTurnSeconds, kTablePartUpright),
        DelayTime::create(kTablePartWait), CallFunc::create([this] { tableHand->setPosition(kTablePartFitted); }),
        CallFunc::create([this] { sparkleWithChimeAt(kTablePartSparkle); })));
    hintOver(chair, kHintOverFurniture, true, false);
    isFurnitureEnabled[kChair] = true;
}

void TvLoungeScene::placeChair() {
    land(chair, kChairLanding);
    isFurnitureEnabled[kVase] = true;
    hintOver(vase, kHintOverFurniture, true, false);
}

// The cushion settles on the sofa after a moment and leans back; the broom button starts
// to pulse.
void TvLoungeScene::placeCushion() {
    cushion->setLocalZOrder(kCushionOnTheSofaZ);
    hintHand->setVisible(false);
    cushion->runAction(Sequence::create(DelayTime::create(kCushionWait),
                                        CallFunc::create([this] { cushion->setPosition(kCushionOnTheSofa); }),
                                        RotateTo::create(kCushionTurnSeconds, kCushionTurn),
                                        CallFunc::create([this] { sparkleWithChimeAt(kCushionSparkle); })));
    tools[kBroomTool].button->runAction(CallFunc::create([this] { enableTool(kBroomTool); }));
}

void TvLoungeScene::placeVase() {
    land(vase, kVaseLanding);
    hintOver(cushion, kHintOverFurniture, true, false);
    isFurnitureEnabled[kCushion] = true;
}

// A sprite already gone still shows the hand and draws the sparkle to its place; once
// enough are gone, every rub repeats what that unlocks.
void TvLoungeScene::onRub(Sprite* dirt) {
    hintHand->setPosition(dirt->getPositionX(), dirt->getPositionY() + kHintOverDirt);
    dirt->runAction(CallFunc::create([this] {
        hintHand->setVisible(true);
        shortPulse();
    }));
}

void TvLoungeScene::onToolsDone() {
    nextButton->runAction(CallFunc::create([this] {
        showNextButtonWithChime();
        hintHand->setVisible(false);
    }));
}

// --- touch up -------------------------------------------------------------------------

// What was carried stays where the last move put it; the tools go back into hiding.
void TvLoungeScene::onTouchEnded(Touch*, Event*) {
    isItemPicked.fill(false);
    isFurniturePicked.fill(false);
    putToolsDown();
}

void TvLoungeScene::onToolPutDown(size_t) { hintHand->setVisible(false); }

// --- hints ----------------------------------------------------------------------------

void TvLoungeScene::hintOver(const Sprite* sprite, float y, bool aboveTheSprite, bool withShortPulse) {
    hintHand->runAction(CallFunc::create([this, sprite, y, aboveTheSprite, withShortPulse] {
        hintHand->setPosition(sprite->getPositionX(), aboveTheSprite ? sprite->getPositionY() + y : y);
        hintHand->setVisible(true);
        if (withShortPulse) shortPulse();
    }));
}

void TvLoungeScene::shortPulse() { hintHand->runAction(pulse(kHintPulse, 1.0f, kShortPulseHalf)); }
