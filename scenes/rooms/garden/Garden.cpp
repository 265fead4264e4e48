/*
 * Runs the garden as a chain of unlocks: litter into the basket, first plank, second plank, hati,
 * hammer, then the nails in order. placedCount drives the chain up to the hammer; each step
 * compares it with the exact count at which the next piece opens. Touch down sets picked or
 * scrolling flags, moves and update act on them, and touch up clears them. Most sprites are
 * children of the scrolling background while touches arrive in the layer's coordinates, so the
 * helpers at the end convert between the two.
 */
#include "scenes/rooms/garden/Garden.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "scenes/common/Pulse.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace garden;

namespace {

constexpr const char* kHammeringSound = "sound/hammering.mp3";

// Builds names such as nailA1 for nail 0 at stage 1 and nailD3 for nail 3 at stage 3.
std::string nailName(size_t nail, int stage) {
    return std::string("nail") + static_cast<char>('A' + nail) + std::to_string(stage);
}

}  // namespace

// --- layout ---------------------------------------------------------------------------

bool Garden::init() {
    // The per-frame update is switched on because scrolling happens in update, not in the touch
    // handlers.
    if (!beginInit({true, Keys::None})) return false;
    toolButtons.reserve(kToolButtonCapacity);
    // Scenery comes first: the later steps use background as a parent, and addTargets also needs
    // basket.
    addScenery();
    addNails();
    addPlanksAndSiter();
    addButtons();
    addList(kLitterList, kLitter, items, background);
    addToolBar();
    addTargets();
    createStarParticals();
    createCompleteParticals();
    return true;
}

void Garden::addScenery() {
    background = addSprite("Garden/bg.png", {kLeftPartShownX, visibleSize.height / 2}, 0, "background");
    basket = addSprite("Garden/basket.png", kBasket, 0, "basket");
    addSprite("Garden/slide.png", kSlide, 0, "slide", background);
    // The hammer and the hand wait out of sight until their first use.
    const Vec2 waiting{visibleSize.height / 2, visibleSize.height / 2};
    hammer = addSprite("Garden/hammer.png", waiting, 0, "hammer", background);
    hammer->setVisible(false);
    // The tag, not visibility, decides whether the hammer can be picked; strikeNail changes it
    // while the hammer swings.
    hammer->setTag(kReadyTag);
    hintHand = addSprite("Garden/hand.png", waiting, 0, "hintHand", background);
    hintHand->setVisible(false);
}

void Garden::addNails() {
    for (const NailSpriteRow& entry : kNailSprites) {
        const auto nail = static_cast<size_t>(entry.nail);
        Sprite* sprite = addSprite(numbered("Garden/n%d.png", entry.stage), entry.position, entry.z,
                                   nailName(nail, entry.stage), background);
        // All stages start hidden. bringOutHammer shows stage 1, and each strike then swaps in the
        // next one.
        sprite->setVisible(false);
        // Only stage 1 needs the tag, since carryHammer tests that sprite alone.
        if (entry.stage == 1) sprite->setTag(kReadyTag);
        // Stages count from 1 in the table and from 0 in the array.
        nails[nail][entry.stage - 1] = sprite;
    }
}

void Garden::addPlanksAndSiter() {
    auto add = [this](Piece piece) {
        const PieceRow& layout = kPieces[piece];
        pieces[piece] = addSprite(layout.image, layout.start, 0, layout.name, background);
    };
    add(kWood1Piece);
    add(kWood2Piece);
    addSprite("Garden/siter.png", kSiter, 0, "siter", background);
    add(kHatiPiece);
}

void Garden::addButtons() {
    scrollRightButton = addSprite("Garden/next-button.png", kScrollRightButton, 0, "scrollRightButton");
    scrollRightButton->runAction(pulseForever(1.2f, 1.0f));
    // Waits hidden on top of the scroll button until the end of the room moves it.
    addNextButton(kNextButton);
    scrollLeftButton = addSprite("Garden/back-button.png", kScrollLeftButton, 0, "scrollLeftButton");
    scrollLeftButton->runAction(pulseForever(1.2f, 1.0f));
}

void Garden::addToolBar() {
    for (size_t k = 0; k < kToolButtons.size(); ++k) {
        const ToolButtonRow& layout = kToolButtons[k];
        Sprite* button =
            addSprite(numbered("Garden/Buttons/ui-%d.png", k + 1), layout.position, 0, listEntry("toolButtons", k));
        button->setTag(layout.tag);
        button->setVisible(layout.shown);
        toolButtons.push_back(button);
    }
}

void Garden::addTargets() {
    basketTarget = addTarget(kBasketTargetSize, kLitterDropPoint, 4, "basketTarget", basket);
    // Both planks are measured against this one target at the siter's position, while the hati's
    // target lies exactly where the hati will rest.
    siterTarget = addTarget(kSiterTargetSize, kSiter, 4, "siterTarget", background);
    hatiTarget = addTarget(kHatiTargetSize, kPieces[kHatiPiece].restingPose, 4, "hatiTarget", background);
}

void Garden::createCompleteParticals() {
    completeParticle = addStoppedEffect("ParticalSystem/complete.plist", "completeParticle");
}

// --- scrolling ------------------------------------------------------------------------

void Garden::update(float) {
    float x = background->getPositionX();
    if (isScrollingRight) x -= kScrollStep;
    if (isScrollingLeft) x += kScrollStep;
    // The right-hand limit is the smaller x, so it has to be the lower bound; std::clamp requires
    // its bounds in that order.
    background->setPositionX(std::clamp(x, kRightPartShownX, kLeftPartShownX));
}

// --- touch down -----------------------------------------------------------------------

bool Garden::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    pickPiece(kHatiPiece, point);
    pressScrollButtons(point);
    returnToSelection(nextButton, point);
    pickPiece(kWood1Piece, point);
    pickPiece(kWood2Piece, point);
    pickLitter(point);
    pickHammer(point);
    pressToolButtons(point);
    return true;
}

// A placed hati still answers: it clicks and shows its place, but is not carried again.
void Garden::pickPiece(Piece piece, Vec2 point) {
    const PieceRow& layout = kPieces[piece];
    // A locked piece stays silent, without click or hint, until the step before it unlocks it.
    if (!hitsOnScreen(pieces[piece], point) || !isPieceUnlocked[piece]) return;
    if (isPiecePlaced[piece] && !layout.answersOncePlaced) return;
    playClick();
    hintAt(layout.touchedHint);
    // This is set even for a placed hati. carryPiece still refuses to move it, but the flag makes
    // onTouchEnded hide the hint shown here.
    isPiecePicked[piece] = true;
}

void Garden::pressScrollButtons(Vec2 point) {
    if (hitsOnScreen(scrollRightButton, point)) {
        playClick();
        // The flag only starts the movement; update keeps scrolling each frame until the touch
        // ends.
        isScrollingRight = true;
    }
    if (hitsOnScreen(scrollLeftButton, point)) {
        playClick();
        isScrollingLeft = true;
    }
}

// Pieces already in the basket are hidden but still answer.
void Garden::pickLitter(Vec2 point) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!hitsOnScreen(items[i], point)) continue;
        playClick();
        isItemPicked[i] = true;
        // Only the first piece hit in list order is picked, so overlapping litter does not move
        // together.
        return;
    }
}

// The test ignores visibility: the hammer can be picked, unseen, before it is brought out.
void Garden::pickHammer(Vec2 point) {
    if (!hitsOnScreen(hammer, point) || hammer->getTag() != kReadyTag) return;
    playClick();
    isHammerPicked = true;
}

// Every button clicks, hidden or locked; only button 1 has a tool.
void Garden::pressToolButtons(Vec2 point) {
    for (size_t k = 0; k < toolButtons.size(); ++k) {
        if (!hitsOnScreen(toolButtons[k], point)) continue;
        playClick();
        // isHammerOut keeps later presses from moving the hammer back to its starting place.
        if (k == 0 && !isHammerOut && isHammerUnlocked) bringOutHammer();
    }
}

void Garden::bringOutHammer() {
    // Ends the pulse that unlockHammer started to draw attention to the button.
    toolButtons[0]->stopAllActions();
    hammer->setPosition(kHammerBroughtOut);
    hammer->setVisible(true);
    for (const auto& stages : nails) stages[0]->setVisible(true);
    isHammerOut = true;
}

// --- touch move -----------------------------------------------------------------------

void Garden::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    // carryPiece returns true only on the move that puts the piece in place, and by then it has
    // already raised placedCount. The unlock is therefore tested once per piece, against the new
    // count.
    if (carryPiece(kWood1Piece, point) && placedCount == kCountWithWood1) isPieceUnlocked[kWood2Piece] = true;
    if (carryPiece(kWood2Piece, point) && placedCount == kCountWithWood2) isPieceUnlocked[kHatiPiece] = true;
    carryHammer(point);
    if (carryPiece(kHatiPiece, point) && placedCount == kCountWithHati) unlockHammer();
    carryLitter(point);
}

bool Garden::carryPiece(Piece piece, Vec2 point) {
    Sprite* sprite = pieces[piece];
    const PieceRow& layout = kPieces[piece];
    if (!isPiecePicked[piece] || isPiecePlaced[piece]) return false;
    // The carried piece becomes a child of the layer, so it stays under the finger even when the
    // garden scrolls.
    carryOnLayer(sprite, point);
    const Sprite* target = piece == kHatiPiece ? hatiTarget : siterTarget;
    // The target's position is in garden coordinates and must be converted before it is compared
    // with a piece on the layer. The piece has arrived once that point lies inside its box.
    if (!hitsOnScreen(sprite, screenPointOver(target->getPosition()))) return false;

    // Hiding comes before hintAt below, which shows the same hand again at the next step's place.
    hintHand->setVisible(false);
    isPiecePlaced[piece] = true;
    // Clearing the flag here also lets the next hint survive: onTouchEnded hides the hand only if
    // a piece is still picked.
    isPiecePicked[piece] = false;
    // Back under the background, the piece scrolls with the garden again.
    settleInGarden(sprite, layout.restingPose);
    if (layout.turn) sprite->runAction(RotateTo::create(kTurnSeconds, *layout.turn));
    if (layout.nextHint) hintAt(*layout.nextHint);
    sparkleOverGarden(layout.sparkle);
    runCallback([this] { sparkleWithChime(); });
    countPlaced();
    return true;
}

// Only the first nail not yet done can be hit, so the nails go in order A to D.
void Garden::carryHammer(Vec2 point) {
    if (!isHammerPicked) return;
    // The hammer stays a child of the background, so the touch point is converted for it instead.
    hammer->setPosition(gardenPointUnder(point));
    hammer->setLocalZOrder(kHammerZ);
    for (size_t nail = 0; nail < nails.size(); ++nail) {
        if (isNailDone[nail]) continue;
        const Sprite* head = nails[nail][0];
        // Hammer and nail share the same parent, so the nail's position can be tested without
        // conversion.
        if (hits(hammer, head->getPosition()) && head->getTag() == kReadyTag) strikeNail(nail);
        // Returning after the first unfinished nail, hit or not, is what keeps later nails from
        // being struck early.
        return;
    }
}

// Three swings over 4.1 s: the nail reaches stage 2 after 1.2 s and stage 3 after 2.4 s.
// The busy tags keep a second hit out until the hammer is ready again.
void Garden::strikeNail(size_t nail) {
    const NailStrike& strike = kNailStrikes[nail];
    Sprite* stage1 = nails[nail][0];
    Sprite* stage2 = nails[nail][1];
    Sprite* stage3 = nails[nail][2];
    if (strike.movesSparkle) sparkleOverGarden(strike.sparkle);
    hammer->setTag(kBusyTag);
    stage1->setTag(kBusyTag);
    // Letting go of the hammer stops further moves from pulling it away while the sequence runs.
    isHammerPicked = false;

    auto hammering = [] { return CallFunc::create([] { playEffect(kHammeringSound); }); };
    auto swap = [](Sprite* from, Sprite* to) {
        // The pointers are captured by value because the callback runs after this method's local
        // variables are gone.
        return CallFunc::create([from, to] {
            from->setVisible(false);
            to->setVisible(true);
        });
    };
    // Two lambdas have different types, so each is wrapped in std::function to give the
    // conditional a common type.
    auto finish = strike.finish == NailFinish::Completion ? std::function<void()>([this] { completion(); })
                                                          : std::function<void()>([this] { burstWithClick(); });
    hammer->setPosition(strike.hammerPoint);
    // The hammer already stands at hammerPoint, so the first MoveTo changes nothing and serves as
    // a pause before the first swing. The ready tag comes back last, after the finish callback.
    hammer->runAction(Sequence::create(
        MoveTo::create(kHammerApproachSeconds, strike.hammerPoint), RotateTo::create(kSwingSeconds, kSwing),
        hammering(), swap(stage1, stage2), RotateTo::create(kSwingBackSeconds, 0),
        RotateTo::create(kSwingSeconds, kSwing), hammering(), swap(stage2, stage3),
        RotateTo::create(kSwingBackSeconds, 0), RotateTo::create(kSwingSeconds, strike.thirdSwing), hammering(),
        RotateTo::create(kSwingBackSeconds, 0), Place::create(strike.restPoint), CallFunc::create(finish),
        CallFunc::create([this] { hammer->setTag(kReadyTag); })));
    // Marked as soon as the strike begins, not when it ends; the hammer's busy tag covers the time
    // in between.
    isNailDone[nail] = true;
}

// A piece counts only while visible: once in the basket it is hidden and counted.
void Garden::carryLitter(Vec2 point) {
    const Vec2 gardenPoint = gardenPointUnder(point);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!isItemPicked[i]) continue;
        Sprite* piece = items[i];
        piece->setPosition(gardenPoint);
        piece->setGlobalZOrder(kCarriedLitterGlobalZ);
        // The piece stays picked until touch up, so without the visibility test each further move
        // over the basket would count it again.
        if (piece->isVisible() && hitsOnScreen(piece, basketTarget->getPosition())) dropLitter(piece);
    }
}

void Garden::dropLitter(Sprite* piece) {
    piece->setVisible(false);
    sparkleWithChimeAt(kLitterSparkle);
    countPlaced();
    // The count goes on rising with the planks and the hati, so testing for equality lets the
    // steps below run only for the last piece of litter.
    if (placedCount != kCountWithAllLitter) return;
    isPieceUnlocked[kWood1Piece] = true;
    basket->setVisible(false);
    sparkleWithChimeAt(kLitterSparkle);
    hintAt(kHintWood1);
}

void Garden::unlockHammer() {
    toolButtons[0]->runAction(pulseForever(kToolButtonPulse, 1.0f));
    isHammerUnlocked = true;
}

// --- touch up -------------------------------------------------------------------------

// The hand goes when a touch that held a plank or the hati ends. A plank or the hati let
// go away from its place stays loose on the layer.
void Garden::onTouchEnded(Touch*, Event*) {
    // The search has to come before the fill below, which erases what it looks for.
    if (std::find(isPiecePicked.begin(), isPiecePicked.end(), true) != isPiecePicked.end()) hintHand->setVisible(false);
    isPiecePicked.fill(false);
    isHammerPicked = false;
    isItemPicked.fill(false);
    isScrollingRight = isScrollingLeft = false;
}

// --- helpers --------------------------------------------------------------------------

bool Garden::hitsOnScreen(const Node* sprite, Vec2 screenPoint) const {
    // Goes from layer to world and then into the space of the sprite's own parent, where its box
    // is measured. The same call therefore works for sprites on the layer and on the background,
    // but the sprite must have a parent.
    return hits(sprite, sprite->getParent()->convertToNodeSpace(convertToWorldSpace(screenPoint)));
}

Vec2 Garden::gardenPointUnder(Vec2 screenPoint) const {
    return background->convertToNodeSpace(convertToWorldSpace(screenPoint));
}

// The inverse of gardenPointUnder. The result depends on the current scroll position, so it must
// be worked out afresh for each use.
Vec2 Garden::screenPointOver(Vec2 gardenPoint) const {
    return convertToNodeSpace(background->convertToWorldSpace(gardenPoint));
}

void Garden::carryOnLayer(Sprite* piece, Vec2 screenPoint) {
    // This runs on each move, even if the piece is already on the layer. The position must be set
    // afterwards, since its old one was measured in the former parent's space.
    addChild(piece->removeFromParent(), 0);
    piece->setPosition(screenPoint);
}

void Garden::settleInGarden(Sprite* piece, Vec2 restingPose) {
    background->addChild(piece->removeFromParent(), 0);
    piece->setPosition(restingPose);
}

void Garden::countPlaced() {
    // Litter, planks and the hati each add exactly one. The unlock tests compare for equality, so
    // an extra or missing count would block the chain.
    ++placedCount;
    log("count %d", placedCount);
}

void Garden::hintAt(Vec2 gardenPoint) {
    // The point is copied into the callback, which may run after the caller's value is gone. It is
    // in garden coordinates because the hand is a child of the background.
    hintHand->runAction(CallFunc::create([this, gardenPoint] {
        hintHand->setLocalZOrder(kHintZ);
        hintHand->setPosition(gardenPoint);
        hintHand->setVisible(true);
        hintHand->runAction(pulse(1.5f, 1.0f));
    }));
}

void Garden::sparkleOverGarden(Vec2 gardenPoint) { starParticle->setPosition(screenPointOver(gardenPoint)); }

void Garden::runCallback(std::function<void()> callback) { runAction(CallFunc::create(std::move(callback))); }

void Garden::burstWithClick() {
    starParticle->resetSystem();
    playClick();
}

// Reached through the strike whose row asks for Completion, once its last swing is over. The next
// button it shows leads back to the room selection.
void Garden::completion() {
    completeParticle->resetSystem();
    playSparkle();
    showNextButton();
}
