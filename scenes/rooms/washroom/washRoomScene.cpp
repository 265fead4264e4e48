#include "scenes/rooms/washroom/washRoomScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "scenes/common/Pulse.h"

#include <string>
#include <utility>

using namespace engine;
using namespace washroom;
using rows::Reach;

// --- layout ---------------------------------------------------------------------------
// Equal z-orders draw in the order of creation, so the order below is the picture: the
// dirt comes last and lies over every other z-0 sprite.

bool washRoomScene::init() {
    if (!beginInit({/*perFrameUpdate*/ true, Keys::None})) return false;
    addRoom();
    addBathAndSink();
    addToolBar();
    addFloor();
    addThings();
    addDirt();
    towelTarget = addTarget(kTowelTarget, kTargetZ);
    thingsTarget = addTarget(kThingsTarget, kTargetZ);
    createStarParticals();
    return true;
}

void washRoomScene::addRoom() {
    addSprite("bath room/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    for (const SpriteRow& row : {kToilet, kSink, kTub}) addSprite(row);
}

void washRoomScene::addBathAndSink() {
    sinkButton = addSprite(kSinkButton);
    sinkButton->runAction(pulseForever(kControlPulse));
    sinkWater = addSprite(kSinkWater);
    sinkLayer = addSprite(kSinkLayer);
    sinkWaterLayer = addSprite(kSinkWaterLayer);
    sinkWrinkle = addSprite(kSinkWrinkle);
    bathWrinkle = addSprite(kBathWrinkle);
    bathButton = addSprite(kBathButton);
    bathButton->runAction(pulseForever(kControlPulse));
    bathWater = addSprite(kBathWater);
    bathWaterLayer = addSprite(kBathWaterLayer);
    bathLayer = addSprite(kBathLayer);
    // The taps are drawn twice at one place; only the second (addFloor) carries the name.
    addSprite(kTubTaps.image, kTubTaps.position, kTubTaps.z, "");
}

// Drawn in this order; the tools unlock in the order of kTools.
void washRoomScene::addToolBar() {
    useTools(kTools);
    for (ToolIndex tool : {kBroomTool, kPaintTool, kShowerTool, kWiperTool}) {
        addToolButton(tool);
        addTool(tool);
    }
    showerSpray = tools[kShowerTool].sprite->addChild(ParticleSystem::create(kSprayDescription), 0);
    showerSpray->setName("showerSpray");
    showerSpray->setPosition(kSprayInShower);
    showerSpray->setRotation(kSprayTurn);
    showerSpray->stopSystem();
}

void washRoomScene::addFloor() {
    addSprite(kTubTaps);
    addSprite(kMirror);
    floorWater = addSprite(kFloorWater);
    floorWater2 = addSprite(kFloorWater2);
    floorMud = addSprite(kFloorMud);
}

void washRoomScene::addThings() {
    auto lay = [this](Thing which) {
        Sprite*& sprite = things[static_cast<int>(which)];
        sprite = addSprite(kThings[static_cast<int>(which)].sprite);
        sprite->setTag(kOnTheFloor);
    };
    for (Thing which : {Thing::Towel, Thing::Thing6, Thing::Thing7, Thing::Thing8, Thing::Thing10}) lay(which);
    addNextButton(kNextButton);
    lay(Thing::Thing9);
    hintHand = addSprite(kHintHand);
    hintHand->setVisible(false);
}

void washRoomScene::addDirt() {
    addList(kWallStainsList, kWallStains, wallStains);
    addList(kCracksList, kCracks, cracks);
    addList(kCobwebsList, kCobwebs, cobwebs);
    addList(kGermsList, kGerms, germs);
    cleans(kBroomTool, cobwebs, kCobwebFade);
    cleans(kPaintTool, wallStains, kStainFade);
    cleans(kWiperTool, {&floorWater, 1}, kPuddleFade);
    cleans(kWiperTool, {&floorMud, 1}, kMudFade);
    cleans(kWiperTool, {&floorWater2, 1}, kPuddleFade);
    cleans(kShowerTool, cracks, kCrackFade);
}

// --- touch down -----------------------------------------------------------------------
// Every check is independent: one touch may trigger several.

bool washRoomScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    returnToSelection(nextButton, point);
    takeThings(point);
    pullBathPlug(point);
    pullSinkPlug(point);
    pressToolBar(point);
    return true;
}

// Things lying on each other are all taken and move together.
void washRoomScene::takeThings(Vec2 point) {
    for (Thing which : kTouchDownOrder) {
        Sprite* sprite = thing(which);
        if (!hits(sprite, point) || sprite->getTag() != kOnTheFloor) continue;
        const ThingRow& row = kThings[static_cast<int>(which)];
        playClick();
        isPicked(which) = true;
        hintHand->setPosition(row.hint);
        hintHand->setRotation(row.hintAngle);
        hintHand->setVisible(true);
        hintHand->runAction(pulse(kHintPulse));
    }
}

void washRoomScene::pullBathPlug(Vec2 point) {
    if (!hits(bathButton, point) || !areThingsPutAway() || isBathDrained) return;
    playClick();
    hintHand->setVisible(false);
    bathButton->stopAllActions();
    bathButton->runAction(Sequence::create(
        RotateBy::create(0.3f, 360),
        drainSequence(bathLayer, bathWrinkle, bathWaterLayer, bathWater, [this] { sparkleWithChimeAt(kBathSparkle); }),
        CallFunc::create([this] {
            hintAtControl(kSinkHint);
            isSinkEnabled = true;
        })));
    isBathDrained = true;
}

// The sink's plug answers without a sound.
void washRoomScene::pullSinkPlug(Vec2 point) {
    if (!hits(sinkButton, point) || isSinkDrained || !isSinkEnabled) return;
    hintHand->setVisible(false);
    sinkButton->stopAllActions();
    sinkButton->runAction(Sequence::create(
        drainSequence(sinkLayer, sinkWrinkle, sinkWaterLayer, sinkWater, [this] { sparkleWithChimeAt(kSinkSparkle); }),
        CallFunc::create([this] { enableTool(kBroomTool); })));
    isSinkDrained = true;
}

// The dirt layer, the ripples, the second water layer and the water go one after the
// other over 5.2 s; the last water layer is still fading when `drained` runs.
std::unique_ptr<Sequence> washRoomScene::drainSequence(Sprite* layer, Sprite* wrinkle, Sprite* waterLayer,
                                                       Sprite* water, std::function<void()> drained) {
    return Sequence::create(
        DelayTime::create(1.2f), CallFunc::create([layer] { layer->runAction(FadeOut::create(0.5f)); }),
        DelayTime::create(1.0f), CallFunc::create([wrinkle] { wrinkle->setVisible(false); }), DelayTime::create(2.0f),
        CallFunc::create([waterLayer] { waterLayer->runAction(FadeOut::create(0.5f)); }), DelayTime::create(1.0f),
        CallFunc::create([water] { water->runAction(FadeOut::create(0.7f)); }), CallFunc::create(std::move(drained)));
}

void washRoomScene::hintAtControl(Vec2 point) {
    hintHand->setPosition(point);
    hintHand->setVisible(true);
    hintHand->runAction(RotateTo::create(kControlHintTurnSeconds, kControlHintAngle));
    hintHand->runAction(pulseForever(kQuickPulse, 1.0f, kQuickPulseHalf));
}

// --- touch move -----------------------------------------------------------------------

void washRoomScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    if (!areThingsPutAway()) carryThings(point);
    moveTools(point);
    washGerms();
}

const Sprite* washRoomScene::targetOf(const ThingRow& row) const {
    return row.target == Target::Towel ? towelTarget : thingsTarget;
}

void washRoomScene::carryThings(Vec2 point) {
    for (Thing which : kTouchMoveOrder) {
        Sprite* sprite = thing(which);
        if (!isPicked(which) || sprite->getTag() != kOnTheFloor) continue;
        sprite->setPosition(point);
        if (reaches(sprite, targetOf(kThings[static_cast<int>(which)]), Reach::BoxesMeet)) putAway(which);
    }
    if (!areThingsPutAway()) return;
    hintHand->runAction(CallFunc::create([this] { hintAtControl(kBathHint); }));
}

// A thing in its place keeps its picked flag until the touch ends, but with its tag
// changed it no longer follows the finger.
void washRoomScene::putAway(Thing which) {
    const ThingRow& row = kThings[static_cast<int>(which)];
    Sprite* sprite = thing(which);
    sprite->setTag(kPutAway);
    hintHand->setVisible(false);
    land(sprite, row.lands);
    ++thingsPutAway;
    if (row.logsCount) log("count %d", thingsPutAway);
}

// The shower's crack count starts over at the third crack, so the last two do not show
// the button again.
void washRoomScene::onToolsDone() {
    nextButton->runAction(CallFunc::create([this] { showNextButtonWithChime(); }));
}

// The germs go under the shower's box wherever it stands, shown or not, on every move,
// and count for nothing.
void washRoomScene::washGerms() {
    for (Sprite* germ : germs)
        if (hits(tools[kShowerTool].sprite, germ->getPosition())) rubDirt(germ, kGermFade);
}

// --- touch up -------------------------------------------------------------------------

// A thing let go before its place stays where it is and can be taken again.
void washRoomScene::onTouchEnded(Touch*, Event*) {
    isThingPicked.fill(false);
    putToolsDown();
}

void washRoomScene::onToolTaken(size_t tool) {
    if (tool == kShowerTool) showerSpray->resetSystem();
}

// A tool put down keeps its position; its button brings it out again at its start.
void washRoomScene::onToolPutDown(size_t tool) {
    if (tool == kShowerTool)
        showerSpray->stopSystem();
    else
        hintHand->setVisible(false);
}
