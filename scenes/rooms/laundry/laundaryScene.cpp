/*
 * Runs a washing machine through water, detergent and drum turning, each stage unlocking the next.
 * Touch down sets a picked flag, touch move carries the picked piece, and its arrival at the
 * shared drop target starts a timed action sequence. The callback at the end of the pipe's
 * sequence enables the bottle, and the one at the end of the bottle's enables the machine button.
 * The placed flags are never cleared, so each pour runs once.
 */
#include "scenes/rooms/laundry/laundaryScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "scenes/common/Pulse.h"

#include <string>

using namespace engine;
using namespace laundry;
using rows::Reach;

namespace {

constexpr const char* kShowerSound = "sound/shower.wav";

// Shows a hidden sprite and fades it in (from its current opacity).
void fadeIntoView(Sprite* sprite, float seconds) {
    // Visibility is separate from opacity: without this the sprite would stay undrawn through the
    // whole fade.
    sprite->setVisible(true);
    sprite->runAction(Sequence::create(FadeIn::create(seconds)));
}

}  // namespace

bool laundaryScene::init() {
    if (!beginInit({/*perFrameUpdate*/ true, Keys::None})) return false;
    addMachine();
    addPipeAndBottle();
    addControls();
    createStarParticals();
    return true;
}

void laundaryScene::addMachine() {
    addSprite("Lanudry sceen/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    drumClothes.reserve(kDrumClothCount);
    // The picture number is offset by 7 while the list entry counts from 0: i = 0 loads 7.png, i =
    // 5 loads 12.png.
    for (int i = 0; i < kDrumClothCount; ++i)
        drumClothes.push_back(addSprite(numbered("Lanudry sceen/%d.png", kFirstDrumPicture + i), kDrumClothes,
                                        kDrumClothesZ, listEntry("drumClothes", i)));
    machineFrontCap =
        addSprite("Lanudry sceen/machine-front-cap.png", kMachineFrontCap, kMachineFrontCapZ, "machineFrontCap");
    machineWater = addSprite("Lanudry sceen/machine-water.png", kMachineInside, kMachineWaterZ, "machineWater");
    machineWater->setVisible(false);
    machineBubble = addSprite("Lanudry sceen/machine-bubble.png", kMachineInside, kMachineBubbleZ, "machineBubble");
    machineBubble->setVisible(false);
}

void laundaryScene::addPipeAndBottle() {
    pipe = addSprite("Lanudry sceen/pipe.png", kPipeStart, kPipeZ, "pipe");
    bottleStream = addSprite("Lanudry sceen/layer-1.png", kBottleStream, kBottleStreamZ, "bottleStream");
    bottleStream->setVisible(false);
    // The pipe must exist by now, as it is the parent: the stream moves along with it. The
    // bottle's stream has no such parent, so it stays put while the bottle tips.
    pipeStream = addSprite("Lanudry sceen/layer-2.png", kPipeStreamAtStart, kPipeStreamZ, "pipeStream", pipe);
    pipeStream->setVisible(false);
    bottle = addSprite("Lanudry sceen/bootel.png", kBottleStart, kBottleZ, "bottle");
    bottle->setTag(kBottleTag);
    cap = addSprite("Lanudry sceen/cap.png", kCapPlace, kCapZ, "cap");
    cap->setTag(kBottleTag);
}

void laundaryScene::addControls() {
    addNextButton(kNextButton);
    machineButton = addSprite("Lanudry sceen/machine-button.png", kMachineButton, 0, "machineButton");
    dropTarget = addTarget(kDropTargetSize, kDropTarget, kDropTargetZ, "dropTarget");

    // The text is empty until the first tick of setTime, so no number shows before the machine has
    // run for a second.
    auto label = Label::createWithTTF("", "fonts/arial.ttf", kCountdownFontSize, {0, 0}, TextHAlignment::Left,
                                      TextVAlignment::Top);
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(kCountdownLabel);
    label->setName("countdownLabel");
    // The label is handed over here, so it is set up beforehand; setTime reaches it later through
    // the returned pointer.
    countdownLabel = addChild(std::move(label), kCountdownLabelZ);
}

// --- touch down ---------------------------------------------------------------------------

// Five independent tests: one touch can satisfy several.
bool laundaryScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    returnToSelection(nextButton, point);
    if (hits(pipe, point)) {
        playClick();
        isPipePicked = true;
    }
    // The bottle ignores touches until the pipe has left. After the pour it can be picked again,
    // but isBottlePlaced keeps it from being carried.
    if (hits(bottle, point) && isBottleEnabled) {
        playClick();
        isBottlePicked = true;
    }
    if (hits(cap, point)) playClick();
    if (hits(machineButton, point) && isMachineButtonEnabled) startMachine();
    return true;
}

// Every press adds one more endless turn to each drum sprite, so the drum turns faster;
// the countdown is scheduled again at the same interval and keeps its value.
void laundaryScene::startMachine() {
    sparkleWithChime();
    showNextButton();
    schedule([this](float elapsed) { setTime(elapsed); }, kCountdownInterval, "setTime");
    // RotateBy is relative, so turns from several presses add up: two presses give 720 degrees a
    // second.
    for (Sprite* cloth : drumClothes)
        cloth->runAction(RepeatForever::create(Sequence::create(RotateBy::create(kDrumTurnSeconds, 360))));
}

void laundaryScene::setTime(float) {
    // The tick at 1 shows 0, and later ticks return here, so the label never goes negative. From
    // 8844 that takes 8844 ticks.
    if (countdown <= 0) return;
    --countdown;
    countdownLabel->setString(std::to_string(countdown));
}

// --- touch move ---------------------------------------------------------------------------

void laundaryScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    // Once a piece is placed its action sequence moves it, so the finger must no longer do so,
    // even while it is still down.
    if (isPipePicked && !isPipePlaced) carryPipe(point);
    if (isBottlePicked && !isBottlePlaced) carryBottle(point);
}

// The pipe's own box counts, not its stream.
void laundaryScene::carryPipe(Vec2 point) {
    // The pipe moves first because the test below uses its new position. When it meets the target,
    // the snap to kPipePlaced replaces the finger position.
    pipe->setPosition(point);
    pipe->setLocalZOrder(kCarriedPipeZ);
    if (!reaches(pipe, dropTarget, Reach::BoxesMeet)) return;
    pipe->setPosition(kPipePlaced);
    isPipePlaced = true;
    runWater();
}

// 1 s to settle, 3 s of water, 2 s to leave; then the bottle is next.
void laundaryScene::runWater() {
    // Counted from the drop: stream and sound start at 1 s, the stream stops at 4 s, and the pipe
    // leaves from 4 s to 6 s.
    pipe->runAction(Sequence::create(DelayTime::create(kBeforePouring), CallFunc::create([this] {
                                         pipeStream->setVisible(true);
                                         pipeStream->setPosition(kPipeStreamPouring);
                                     }),
                                     CallFunc::create([] { playEffect(kShowerSound); }),
                                     DelayTime::create(kWaterPouring), CallFunc::create([this] {
                                         // The fade runs on the water sprite, not in the pipe's
                                         // sequence, so it does not delay the pipe: both take 2 s
                                         // and end together at 6 s.
                                         fadeIntoView(machineWater, kFillSeconds);
                                         pipeStream->setVisible(false);
                                     }),
                                     MoveTo::create(kPipeLeavingSeconds, kPipeLeaving), CallFunc::create([this] {
                                         cap->runAction(pulseForever(kCapPulse));
                                         // Set only after the move has ended, so water and
                                         // detergent cannot overlap.
                                         isBottleEnabled = true;
                                     })));
}

// The cap stays hidden from the first drag until the pour is over.
void laundaryScene::carryBottle(Vec2 point) {
    bottle->setPosition(point);
    cap->setVisible(false);
    if (!reaches(bottle, dropTarget, Reach::BoxesMeet)) return;
    bottle->setPosition(kBottlePouring);
    // Ends the drag at once; a further move of the same touch would otherwise pull the bottle away
    // from its pouring place.
    isBottlePicked = false;
    pourDetergent();
    isBottlePlaced = true;
}

// 8 s: tip over the machine, pour, foam up, stand up again and go back under the cap.
void laundaryScene::pourDetergent() {
    // Counted from the drop: the bottle tips from 1 s to 1.5 s, pours until 3.5 s, waits until 5.5
    // s, is upright at 6 s, and the machine button unlocks at 8 s.
    bottle->runAction(Sequence::create(DelayTime::create(kBeforePouring), RotateTo::create(kTipSeconds, kTippedOver),
                                       CallFunc::create([this] { bottleStream->setVisible(true); }),
                                       CallFunc::create([] { playEffect(kShowerSound); }),
                                       DelayTime::create(kDetergentPouring), CallFunc::create([this] {
                                           fadeIntoView(machineBubble, kFillSeconds);
                                           bottleStream->setVisible(false);
                                       }),
                                       DelayTime::create(kFoamRising), RotateTo::create(kTipSeconds, kBackUpright),
                                       DelayTime::create(kBeforeTheButton), CallFunc::create([this] {
                                           isMachineButtonEnabled = true;
                                           cap->setVisible(true);
                                           // The place is taken from the cap, not from
                                           // kBottleStart: with the cap at (390.16, 333) the
                                           // bottle lands at (390.16, 253).
                                           bottle->setPosition(cap->getPositionX(),
                                                               cap->getPositionY() - kBottleUnderCap);
                                       })));
}

// --- touch up -----------------------------------------------------------------------------

// Nothing moves back: a pipe or bottle let go short stays where it was dropped.
void laundaryScene::onTouchEnded(Touch*, Event*) {
    // Only the drag ends here. The placed flags stay, and a pour already started runs on after the
    // finger lifts.
    isPipePicked = false;
    isBottlePicked = false;
}
