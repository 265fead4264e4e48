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

// Indexed by Thing.
const std::array<washRoomScene::ThingMembers, kThingCount> washRoomScene::kThingMembers = {{
    {&washRoomScene::towel, &washRoomScene::isTowelPicked},
    {&washRoomScene::thing6, &washRoomScene::isThing6Picked},
    {&washRoomScene::thing7, &washRoomScene::isThing7Picked},
    {&washRoomScene::thing8, &washRoomScene::isThing8Picked},
    {&washRoomScene::thing9, &washRoomScene::isThing9Picked},
    {&washRoomScene::thing10, &washRoomScene::isThing10Picked},
}};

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
    towelTarget = addTarget(kTowelTarget.size, kTowelTarget.position, kTargetZ, kTowelTarget.name);
    thingsTarget = addTarget(kThingsTarget.size, kThingsTarget.position, kTargetZ, kThingsTarget.name);
    createStarParticals();
    return true;
}

Sprite* washRoomScene::add(const SpriteRow& row, Node* parent) {
    return addSprite(row.image, row.position, row.z, row.name, parent);
}

void washRoomScene::addRoom() {
    background = addSprite("bath room/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    toilet = add(kToilet);
    sink = add(kSink);
    tub = add(kTub);
}

void washRoomScene::addBathAndSink() {
    sinkButton = add(kSinkButton);
    sinkButton->runAction(pulseForever(kControlPulse));
    sinkWater = add(kSinkWater);
    sinkLayer = add(kSinkLayer);
    sinkWaterLayer = add(kSinkWaterLayer);
    sinkWrinkle = add(kSinkWrinkle);
    bathWrinkle = add(kBathWrinkle);
    bathButton = add(kBathButton);
    bathButton->runAction(pulseForever(kControlPulse));
    bathWater = add(kBathWater);
    bathWaterLayer = add(kBathWaterLayer);
    bathLayer = add(kBathLayer);
    // The taps are drawn twice at one place; the member keeps the second (addFloor).
    addSprite(kTubTaps.image, kTubTaps.position, kTubTaps.z, "");
}

void washRoomScene::addToolBar() {
    broomButton = add(kBroomButton);
    broom = add(kBroom);
    broom->setVisible(false);
    broom->runAction(RotateTo::create(kBroomTurnSeconds, kBroomTurn));
    paintButton = add(kPaintButton);
    paintTool = add(kPaintTool);
    paintTool->setVisible(false);
    showerButton = add(kShowerButton);
    shower = add(kShower);
    shower->setVisible(false);
    showerSpray = shower->addChild(ParticleSystem::create(kSprayDescription), 0);
    showerSpray->setName("showerSpray");
    showerSpray->setPosition(kSprayInShower);
    showerSpray->setRotation(kSprayTurn);
    showerSpray->stopSystem();
    wiperButton = add(kWiperButton);
    wiper = add(kWiper);
    wiper->setVisible(false);
}

void washRoomScene::addFloor() {
    tubTaps = add(kTubTaps);
    mirror = add(kMirror);
    floorWater = add(kFloorWater);
    floorWater2 = add(kFloorWater2);
    floorMud = add(kFloorMud);
}

void washRoomScene::addThings() {
    auto lay = [this](Thing which) {
        Sprite* sprite = add(kThings[static_cast<int>(which)].sprite);
        sprite->setTag(kOnTheFloor);
        return sprite;
    };
    towel = lay(Thing::Towel);
    thing6 = lay(Thing::Thing6);
    thing7 = lay(Thing::Thing7);
    thing8 = lay(Thing::Thing8);
    thing10 = lay(Thing::Thing10);
    nextButton = add(kNextButton);
    nextButton->runAction(scaleWithPauseForever(1.8f, 0.5f, 1.5f));
    nextButton->setVisible(false);
    thing9 = lay(Thing::Thing9);
    hintHand = add(kHintHand);
    hintHand->setVisible(false);
}

void washRoomScene::addDirt() {
    wallStains.reserve(kWallStainsList.capacity);
    cracks.reserve(kCracksList.capacity);
    germs.reserve(kGermsList.capacity);
    cobwebs.reserve(kCobwebsList.capacity);
    addList(kWallStainsList, kWallStains, wallStains);
    addList(kCracksList, kCracks, cracks);
    addList(kCobwebsList, kCobwebs, cobwebs);
    addList(kGermsList, kGerms, germs);
}

void washRoomScene::addList(const ListRow& list, std::span<const Vec2> positions, SpriteList& sprites) {
    for (size_t i = 0; i < positions.size(); ++i)
        sprites.push_back(addSprite(numbered(list.imageFormat, i + 1), positions[i], 0,
                                    listEntry(list.name, i)));
}

// --- touch down -----------------------------------------------------------------------
// Every check is independent: one touch may trigger several.

bool washRoomScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    returnToSelection(nextButton, point);  // answers only once the button is shown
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
        CallFunc::create([this] {
            isBroomButtonEnabled = true;
            broomButton->runAction(pulseForever(kBroomButtonPulse));
        })));
    isSinkDrained = true;
}

// The dirt layer, the ripples, the second water layer and the water go one after the
// other over 5.2 s; the last water layer is still fading when `drained` runs.
std::unique_ptr<Sequence> washRoomScene::drainSequence(Sprite* layer, Sprite* wrinkle, Sprite* waterLayer,
                                                     Sprite* water, std::function<void()> drained) {
    return Sequence::create(
        DelayTime::create(1.2f), CallFunc::create([layer] { layer->runAction(FadeOut::create(0.5f)); }),
        DelayTime::create(1.0f), CallFunc::create([wrinkle] { wrinkle->setVisible(false); }),
        DelayTime::create(2.0f), CallFunc::create([waterLayer] { waterLayer->runAction(FadeOut::create(0.5f)); }),
        DelayTime::create(1.0f), CallFunc::create([water] { water->runAction(FadeOut::create(0.7f)); }),
        CallFunc::create(std::move(drained)));
}

void washRoomScene::hintAtControl(Vec2 point) {
    hintHand->setPosition(point);
    hintHand->setVisible(true);
    hintHand->runAction(RotateTo::create(kControlHintTurnSeconds, kControlHintAngle));
    hintHand->runAction(pulseForever(kQuickPulse, 1.0f, kQuickPulseHalf));
}

// A tool is taken wherever it lies, shown or not; its button answers once unlocked.
void washRoomScene::pressToolBar(Vec2 point) {
    if (hits(broomButton, point) && isBroomButtonEnabled) bringOut(broom, kBroomBroughtOut, true);
    if (hits(broom, point)) takeTool(broomButton, isBroomPicked);
    if (hits(paintButton, point) && isPaintButtonEnabled) bringOut(paintTool, kPaintBroughtOut, true);
    if (hits(paintTool, point)) takeTool(paintButton, isPaintPicked);
    if (hits(wiperButton, point) && isWiperButtonEnabled) bringOut(wiper, kWiperBroughtOut, true);
    if (hits(wiper, point)) takeTool(wiperButton, isWiperPicked);
    if (hits(showerButton, point) && isShowerButtonEnabled) bringOut(shower, kShowerBroughtOut, false);
    if (hits(shower, point)) {
        takeTool(showerButton, isShowerPicked);
        showerSpray->resetSystem();
    }
}

void washRoomScene::bringOut(Sprite* tool, Vec2 place, bool clicks) {
    if (clicks) playClick();
    tool->setPosition(place);
    tool->setVisible(true);
}

// Taking a tool ends every pulse its button carries.
void washRoomScene::takeTool(Sprite* button, bool& picked) {
    settle(button, kButtonRestSeconds);
    playClick();
    picked = true;
}

// --- touch move -----------------------------------------------------------------------

void washRoomScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    if (!areThingsPutAway()) carryThings(point);
    sweep(point);
    paint(point);
    wipeFloor(point);
    washCracks(point);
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
        if (overlaps(sprite, targetOf(kThings[static_cast<int>(which)])))
            putAway(which);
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
    sprite->setPosition(row.place);
    if (row.turn) sprite->runAction(RotateTo::create(kPutAwayTurnSeconds, *row.turn));
    sparkleWithChimeAt(row.sparkle);
    ++thingsPutAway;
    if (row.logsCount) log("count %d", thingsPutAway);
}

// The broom needs no unlocked button: even the hidden broom at the origin sweeps.
// Past the fourth cobweb every move over a cobweb's place unlocks the paint tool again,
// each time with one more pulse on its button.
void washRoomScene::sweep(Vec2 point) {
    if (!isBroomPicked) return;
    broom->setPosition(point);
    for (Sprite* cobweb : cobwebs) {
        if (!isUnder(cobweb, broom)) continue;
        if (rubDirt(cobweb, kCobwebFade)) log("count %d", ++cobwebsCleaned);
        if (cobwebsCleaned > kCobwebsBeforePaint)
            unlock(paintButton, isPaintButtonEnabled, paintButton, kToolButtonPulse);
    }
}

void washRoomScene::paint(Vec2 point) {
    if (!isPaintPicked || !isPaintButtonEnabled) return;
    paintTool->setPosition(point);
    for (Sprite* stain : wallStains) {
        if (!isUnder(stain, paintTool)) continue;
        if (rubDirt(stain, kStainFade)) ++stainsCleaned;
        if (stainsCleaned <= kStainsBeforeWiper) continue;
        settle(paintButton, kPaintButtonRestSeconds);
        unlock(wiperButton, isWiperButtonEnabled, wiperButton, kToolButtonPulse);
    }
}

// Only the first spot under the wiper is wiped, in the order puddle, mud, second puddle,
// even when that first one is already gone.
void washRoomScene::wipeFloor(Vec2 point) {
    if (!isWiperPicked || !isWiperButtonEnabled) return;
    wiper->setPosition(point);
    const std::pair<Sprite*, FadeRule> spots[] = {
        {floorWater, kPuddleFade}, {floorMud, kMudFade}, {floorWater2, kPuddleFade}};
    for (const auto& [spot, rule] : spots) {
        if (!isUnder(spot, wiper)) continue;
        if (rubDirt(spot, rule)) ++floorSpotsCleaned;
        break;
    }
    if (floorSpotsCleaned > kFloorSpotsBeforeShower)
        unlock(wiper, isShowerButtonEnabled, showerButton, kToolButtonPulse);
}

// The count starts over at the third crack, so the last two do not show the button again.
void washRoomScene::washCracks(Vec2 point) {
    if (!isShowerPicked || !isShowerButtonEnabled) return;
    shower->setPosition(point);
    for (Sprite* crack : cracks)
        if (isUnder(crack, shower) && rubDirt(crack, kCrackFade)) ++cracksCleaned;
    if (cracksCleaned <= kCracksBeforeNextButton) return;
    cracksCleaned = 0;
    nextButton->runAction(CallFunc::create([this] { showWithChime(nextButton, kNextButtonShown); }));
}

// The germs go under the shower's box wherever it stands, shown or not, on every move,
// and count for nothing.
void washRoomScene::washGerms() {
    for (Sprite* germ : germs)
        if (isUnder(germ, shower)) rubDirt(germ, kGermFade);
}

// A one-step call-back on `runsOn` that sets the flag and adds an endless pulse to `pulses`.
void washRoomScene::unlock(Sprite* runsOn, bool& enabled, Sprite* pulses, float peak) {
    runsOn->runAction(CallFunc::create([flag = &enabled, pulses, peak] {
        *flag = true;
        pulses->runAction(pulseForever(peak));
    }));
}

// --- touch up -------------------------------------------------------------------------

// A thing let go before its place stays where it is and can be taken again.
void washRoomScene::onTouchEnded(Touch*, Event*) {
    for (const ThingMembers& members : kThingMembers) this->*members.picked = false;
    putToolsDown();
}

// A tool put down keeps its position; its button brings it out again at its start.
void washRoomScene::putToolsDown() {
    for (auto [tool, picked] : {std::pair{broom, &isBroomPicked}, std::pair{paintTool, &isPaintPicked},
                                std::pair{wiper, &isWiperPicked}}) {
        if (!*picked) continue;
        tool->setVisible(false);
        hintHand->setVisible(false);
        *picked = false;
    }
    if (isShowerPicked) {
        isShowerPicked = false;
        showerSpray->stopSystem();
        shower->setVisible(false);
    }
}
