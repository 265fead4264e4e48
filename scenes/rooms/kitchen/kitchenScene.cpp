#include "scenes/rooms/kitchen/kitchenScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "scenes/common/Pulse.h"

#include <string>

using namespace engine;
using namespace kitchen;
using rows::Reach;

namespace {

constexpr const char* kShowerSound = "sound/shower.wav";

}  // namespace

// --- layout -------------------------------------------------------------------------------

bool kitchenScene::init() {
    if (!beginInit({/*perFrameUpdate*/ true, Keys::None})) return false;
    addSprite("Kitchen/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    addCharacter();
    addWorkTop();
    addDishes();
    // The first dirty dish is in the hand from the start while the character walks in.
    character->runAction(Sequence::create(CallFunc::create([this] { dishes[0]->setVisible(true); }),
                                          MoveTo::create(kEntranceSeconds, kCharacterAtSink)));
    addWater();
    hintHand = addSprite("Kitchen/hand.png", {}, kHintZ, "hintHand");
    hintHand->setVisible(false);
    addNextButton(kNextButton);
    addCupboard();
    sinkTarget = addTarget(kTargetSize, kSinkTarget, kTargetZ, "sinkTarget");
    rackTarget = addTarget(kTargetSize, kRackTarget, kTargetZ, "rackTarget");
    createStarParticals();
    return true;
}

void kitchenScene::addCharacter() {
    character = addSprite("Kitchen/crectoer/crectoer-3.png", kCharacterOffStage, 0, "character");
    addSprite("Kitchen/crectoer/eye-ball.png", kEyeBall, 0, "eyeBall", character);
    addSprite("Kitchen/crectoer/eye-ball-1.png", kEyeBall1, 0, "eyeBall1", character);
    addSprite("Kitchen/crectoer/eye-ball-2.png", kEyeBall2, 0, "eyeBall2", character);
    characterHand = addSprite("Kitchen/crectoer/hand.png", kCharacterHand, 0, "characterHand", character);
}

void kitchenScene::addWorkTop() {
    addSprite("Kitchen/table.png", kTable, 0, "table");
    shampoo = addSprite("Kitchen/shampo.png", kShampooHome, 0, "shampoo");
    sponge = addSprite("Kitchen/sponch.png", kSpongeHome, kSpongeZ, "sponge");
    tapHandle = addSprite("Kitchen/handel.png", kTapHandle, 0, "tapHandle");
}

// Every dish waits hidden in the hand, carrying its dirt.
void kitchenScene::addDishes() {
    for (int i = 0; i < kDishCount; ++i) {
        dishes[i] = addSprite(numbered("Kitchen/%d.png", i + 1), kDishInHand, kDishInHandZ, listEntry("dishes", i),
                              characterHand);
        dishes[i]->setVisible(false);
        dishMud[i] = addSprite(kDishes[i].dirtPicture, kDishes[i].dirtPosition, 0, listEntry("dishMud", i), dishes[i]);
    }
}

void kitchenScene::addWater() {
    soapLiquid = addSprite("Kitchen/liqued.png", kSoapOnSponge, kSoapZ, "soapLiquid", sponge);
    tapStream = addSprite("Kitchen/layer-3.png", kTapStream, 0, "tapStream");
    sinkWater = addSprite("Kitchen/water.png", kSinkWater, 0, "sinkWater");
    sinkBubbles = addSprite("Kitchen/buble-copy-9.png", kSinkBubbles, 0, "sinkBubbles");
    foam = addSprite("Kitchen/bubble-2.png", kFoamStart, kFoamZ, "foam");
    foam->setScale(0);
    ripple = addSprite("Kitchen/rinkle.png", kRipple, 0, "ripple");
    for (Sprite* sprite : {soapLiquid, tapStream, sinkWater, sinkBubbles, foam, ripple}) sprite->setVisible(false);
}

void kitchenScene::addCupboard() {
    openDoor1 = addSprite("Kitchen/open-door.png", kOpenDoor1, kDoorZ, "openDoor1");
    openDoor2 = addSprite("Kitchen/open-door-2.png", kOpenDoor2, kDoorZ, "openDoor2");
    window1 = addSprite("Kitchen/window-1.png", kWindow1, kDoorZ, "window1");
    window2 = addSprite("Kitchen/window-2.png", kWindow2, kDoorZ, "window2");
    window1->setVisible(false);
    window2->setVisible(false);
}

// --- touch down ---------------------------------------------------------------------------

// Every check runs, in this order; one touch may answer several.
bool kitchenScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    pickDishes(point);
    pickTool(shampoo, isShampooLocked, kHintSponge, isShampooPicked, point);
    returnToSelection(nextButton, point);
    pickTool(sponge, isSpongeLocked, kHintSink, isSpongePicked, point);
    turnWaterOn(point);
    turnWaterOff(point);
    return true;
}

// A dish is tested where it lies: in the hand's space until it is first dragged.
void kitchenScene::pickDishes(Vec2 point) {
    const Vec2 world = convertToWorldSpace(point);
    for (int i = 0; i < kDishCount; ++i) {
        Sprite* dish = dishes[i];
        if (!dish->isVisible() || !hits(dish, dish->getParent()->convertToNodeSpace(world))) continue;
        playClick();
        isDishPicked[i] = true;
    }
}

// The bottle and the sponge answer once unlocked, each showing where it goes.
void kitchenScene::pickTool(const Sprite* tool, bool locked, Vec2 hintPoint, bool& picked, Vec2 point) {
    if (!hits(tool, point) || locked) return;
    playClick();
    hintAt(hintPoint);
    picked = true;
}

// Only a full foam lets the water run: the stream at once, water and ripples after a
// second, the bubbles (which let it be turned off) after two.
void kitchenScene::turnWaterOn(Vec2 point) {
    if (!hits(tapHandle, point) || foam->getScale() < kFoamFull) return;
    tapHandle->runAction(Sequence::create(CallFunc::create([this] { tapStream->setVisible(true); }),
                                          CallFunc::create([] { playEffect(kShowerSound); }),
                                          DelayTime::create(kWaterRisesSeconds), CallFunc::create([this] {
                                              sinkWater->setVisible(true);
                                              ripple->setVisible(true);
                                          }),
                                          DelayTime::create(kBubblesRiseSeconds), CallFunc::create([this] {
                                              sinkBubbles->setVisible(true);
                                              foam->setVisible(false);
                                          }),
                                          DelayTime::create(kRinseSettleSeconds)));
    hintAt(kHintTapRinsing);
    foam->setScale(0);
}

// The rinsed dish follows the finger again and now belongs in the cupboard.
void kitchenScene::turnWaterOff(Vec2 point) {
    if (!hits(tapHandle, point) || !sinkBubbles->isVisible()) return;
    for (Sprite* sprite : {tapStream, sinkBubbles, sinkWater, ripple}) sprite->setVisible(false);
    foam->setScale(0);
    hintAt(kHintCupboard);
    washStage = 2;
    if (currentDish >= 1 && currentDish <= kDishCount) isDishPlaced[currentDish - 1] = false;
}

// --- touch move ---------------------------------------------------------------------------

void kitchenScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    for (int i = 0; i < kDishCount; ++i)
        if (isDishPicked[i] && !isDishPlaced[i]) carryDish(i, point);
    carryShampoo(point);
    carrySponge(point);
}

// A picked dish is taken out of whatever holds it, every move, and carried on the scene.
void kitchenScene::carryDish(int index, Vec2 point) {
    Sprite* dish = dishes[index];
    addChild(dish->removeFromParent(), kCarriedDishZ);
    dish->setPosition(point);
    if (washStage == 1 && reaches(dish, sinkTarget, Reach::OverTargetPoint)) dropInSink(index);
    if (washStage == 2 && reaches(dish, rackTarget, Reach::OverTargetPoint)) putAway(index);
}

void kitchenScene::dropInSink(int index) {
    land(dishes[index], {kDishInSink, sinkTarget->getPosition()});
    isDishPlaced[index] = true;
    isShampooLocked = false;
    character->runAction(Sequence::create(MoveTo::create(kWalkSeconds, kCharacterGone), hint(kHintShampoo)));
}

// The dish goes to the slot of the dish being washed, which the room counts on.
void kitchenScene::putAway(int index) {
    hintHand->setVisible(false);
    isDishPlaced[index] = true;
    const Vec2 slot = kDishes[currentDish - 1].rackSlot;
    land(dishes[index], {slot, slot});
    ++currentDish;
    washStage = 1;
    if (currentDish <= kDishCount) {
        // The call-back reads currentDish when the character arrives.
        character->runAction(Sequence::create(MoveTo::create(kWalkSeconds, kCharacterAtSink),
                                              CallFunc::create([this] { dishes[currentDish - 1]->setVisible(true); })));
    } else {
        closeCupboard();
    }
}

void kitchenScene::closeCupboard() {
    sparkleWithChimeAt(kLastDishSparkle);
    openDoor1->setVisible(false);
    openDoor2->setVisible(false);
    window1->setVisible(true);
    window2->setVisible(true);
    nextButton->runAction(CallFunc::create([this] { showNextButtonWithChime(); }));
}

void kitchenScene::carryShampoo(Vec2 point) {
    if (!isShampooPicked || isShampooLocked) return;
    shampoo->setPosition(point);
    if (overlaps(shampoo, sponge)) pourSoap();
}

// The bottle tips over the sponge, pours, rights itself and goes home; then the sponge
// can be taken, for the rest of the visit.
void kitchenScene::pourSoap() {
    isShampooLocked = true;
    shampoo->setPosition(kShampooPouring);
    shampoo->runAction(Sequence::create(
        RotateTo::create(kPourStepSeconds, kPourTurn), DelayTime::create(kPourStepSeconds),
        CallFunc::create([this] { soapLiquid->setVisible(true); }),
        CallFunc::create([this] { sparkleWithChimeAt(kSoapSparkle); }), RotateTo::create(kPourStepSeconds, 0),
        MoveTo::create(kPourStepSeconds, kShampooHome), CallFunc::create([this] { isSpongeLocked = false; })));
}

void kitchenScene::carrySponge(Vec2 point) {
    if (!isSpongePicked || isSpongeLocked) return;
    sponge->setPosition(point);
    sponge->setLocalZOrder(kScrubbingSpongeZ);
    if (hits(sponge, sinkTarget->getPosition())) {
        foam->setPosition(sinkTarget->getPosition());
        if (foam->getScale() <= kFoamFull) {
            foam->setVisible(true);
            // Summed in double and kept in single precision, ten steps from empty end just
            // above full.
            foam->setScale(static_cast<float>(static_cast<double>(foam->getScale()) + kFoamStep));
            soapLiquid->setVisible(false);
        }
        if (foam->getScale() >= kFoamFull) {
            sparkleWithChimeAt(kFoamSparkle);
        }
    }
    if (foam->getScale() >= kFoamFull) scrubbed();
}

// Scrubbing cleans every dish that lies in the sink or the cupboard.
void kitchenScene::scrubbed() {
    for (int j = 0; j < kDishCount; ++j)
        if (isDishPlaced[j]) dishMud[j]->setVisible(false);
    isSpongePicked = false;
    sponge->runAction(MoveTo::create(kSpongeHomeSeconds, kSpongeHome));
    hintAt(kHintTapScrubbed);
}

// --- touch up -----------------------------------------------------------------------------

// The dishes stay picked; whatever was let go short of its goal stays where it is.
void kitchenScene::onTouchEnded(Touch*, Event*) {
    isShampooPicked = false;
    isSpongePicked = false;
}

// --- hints --------------------------------------------------------------------------------

void kitchenScene::hintAt(Vec2 point) { hintHand->runAction(hint(point)); }

// The earlier pulses go on: each hint adds one more.
std::unique_ptr<FiniteTimeAction> kitchenScene::hint(Vec2 point) {
    return CallFunc::create([this, point] {
        hintHand->setPosition(point);
        hintHand->setVisible(true);
        hintHand->runAction(pulseForever(kHintPulse));
    });
}
