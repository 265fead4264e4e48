/*
 * Plays the bedroom from the layout tables: init turns the rows into sprites, and the three touch
 * handlers move and change them. Touch down may press a button, pick one piece and show a hint;
 * each move carries the picked pieces and tests for arrival or dirt; touch up lets go. The arrays
 * items, isPicked and isPlaced share the index of kPieces, so one index gives a piece's sprite,
 * rules and state. isPlaced is never cleared here, which makes a landing final, while isPicked
 * lasts no longer than the touch.
 */
#include "scenes/rooms/bedroom/BedRoomScene.h"

#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "scenes/common/Pulse.h"

#include <string>

using namespace engine;
using namespace bedroom;

namespace {

constexpr float kPiecePulse = 1.6f;
constexpr float kHintPulse = 1.4f;

// "Bed room/n.png": piece n, and the dirt spots made from the same pictures.
std::string piecePicture(int number) { return numbered("Bed room/%d.png", number); }
std::string toolButtonPicture(int number) { return numbered("Bed room/Button/ui-%d.png", number); }

}  // namespace

bool BedRoomScene::init() {
    if (!beginInit({/*perFrameUpdate*/ true, Keys::None})) return false;
    hideAddBanner();

    addSprite("Bed room/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    hintHand = addSprite("Bed room/hand.png", {}, 4, "hintHand");
    hintHand->setVisible(false);

    addSpots(kTool2Spots, tool2Spots, "tool2Spots");
    addSpots(kTool1Spots, tool1Spots, "tool1Spots");

    addNextButton(kNextButton);

    addPieces();
    addToolButtons();
    addTargets();
    createStarParticals();
    return true;
}

// Sprite i comes from row i, and the list name only serves to name the sprites.
void BedRoomScene::addSpots(const std::array<SpotRow, 3>& rows, Spots& spots, const char* listName) {
    for (size_t i = 0; i < rows.size(); ++i)
        spots[i] =
            addSprite(piecePicture(rows[i].picture), rows[i].position, 0, listEntry(listName, static_cast<int>(i)));
}

void BedRoomScene::addPieces() {
    for (int i = 0; i < kPieceCount; ++i) {
        const PieceRow& row = kPieces[i];
        Sprite* sprite = addSprite(piecePicture(i + 1), row.position, row.z, listEntry("items", i));
        sprite->setTag(row.tag);
        // The flags are separate bits, so both tests can succeed. Piece 46 carries both and starts
        // its pulse while hidden.
        if (row.initial & kHidden) sprite->setVisible(false);
        if (row.initial & kPulses) sprite->runAction(pulseForever(kPiecePulse));
        items[i] = sprite;
    }
}

void BedRoomScene::addToolButtons() {
    for (int k = 0; k < static_cast<int>(kToolButtons.size()); ++k) {
        const ToolButtonRow& row = kToolButtons[k];
        Sprite* button = addSprite(toolButtonPicture(k + 1), row.position, 0, listEntry("toolButtons", k));
        button->setTag(row.tag);
        button->setVisible(row.shown);
        toolButtons[k] = button;
    }
}

void BedRoomScene::addTargets() {
    for (int t = 0; t < kTargetCount; ++t) targets[t] = addTarget(kTargets[t], 4);
}

// --- touch down ---------------------------------------------------------------------------

bool BedRoomScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    returnToSelection(nextButton, point);
    pressToolButtons(point);
    pickPiece(point);
    showHint(point);
    return true;
}

void BedRoomScene::pressToolButtons(Vec2 point) {
    for (int k = 0; k < static_cast<int>(toolButtons.size()); ++k) {
        if (!hits(toolButtons[k], point)) continue;  // the hidden third button answers too
        playClick();
        callUpTool(k + 1);
    }
}

void BedRoomScene::callUpTool(int tool) {
    switch (tool) {
        case 1: {
            Sprite* cloth = piece(kCloth);
            cloth->setVisible(true);
            // The two halves run one after the other: half a second of turning, then half a second
            // of travel.
            cloth->runAction(Sequence::create(RotateTo::create(0.5f, kClothTurn), MoveTo::create(0.5f, kToolPlace)));
            break;
        }
        case 2: {
            Sprite* sponge = piece(kSponge);
            sponge->setVisible(true);
            sponge->setPosition(kToolPlace);
            // Carrying raised the sponge to kCarriedZ, so each call brings it back down to 4.
            sponge->setLocalZOrder(4);
            break;
        }
        case 3: piece(kDuster)->runAction(MoveTo::create(1.0f, {visibleSize.height / 2, visibleSize.width / 2})); break;
    }
}

// The lowest-numbered movable piece under the finger is picked; every fixed piece under
// the finger before it clicks.
void BedRoomScene::pickPiece(Vec2 point) {
    for (int i = 0; i < kPieceCount; ++i) {
        // Placed pieces are passed over without a click, and the search goes on to pieces with
        // higher numbers.
        if (isPlaced[i] || !hits(items[i], point)) continue;
        playClick();
        if (kPieces[i].role == PieceRole::Fixed) {
            isPicked[i] = false;
            continue;
        }
        isPicked[i] = true;
        // Stopping here limits a touch to one picked piece, even where several overlap.
        return;
    }
}

// Every piece under the finger clicks, up to the first loose piece with a hint, which
// stops pulsing and gets the pulsing hand over its destination.
void BedRoomScene::showHint(Vec2 point) {
    for (int i = 0; i < kPieceCount; ++i) {
        if (!hits(items[i], point)) continue;
        playClick();
        if (isPlaced[i]) continue;
        const PieceRow& row = kPieces[i];
        if (row.role == PieceRole::LightSwitch) {
            piece(kLampLight)->setVisible(false);
            // Marking the switch as placed makes this happen once and also keeps it from being
            // picked later.
            isPlaced[i] = true;
            continue;
        }
        // The role has to be tested first: other roles hold kNoDestination, and -1 must not index
        // kDestinations. Piece 21 passes the role test but has no hint in its row, so the search
        // moves on.
        if (row.role != PieceRole::Destination || !kDestinations[row.destination].hint) continue;
        items[i]->stopAllActions();
        hintHand->setPosition(*kDestinations[row.destination].hint);
        hintHand->setVisible(true);
        hintHand->runAction(pulseForever(kHintPulse));
        return;
    }
}

// --- touch move ---------------------------------------------------------------------------

void BedRoomScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    for (int i = 0; i < kPieceCount; ++i)
        if (isPicked[i] && !isPlaced[i]) carry(i, point);
}

void BedRoomScene::carry(int index, Vec2 point) {
    Sprite* sprite = items[index];
    // The sprite moves before the tests below because they measure it at its new place. The
    // carried z is also set first, so that it does not overwrite what the landing sets.
    sprite->setPosition(point);
    sprite->setLocalZOrder(kCarriedZ);
    const PieceRow& row = kPieces[index];
    switch (row.role) {
        case PieceRole::Destination: {
            const DestinationRow& destination = kDestinations[row.destination];
            if (reaches(sprite, targets[static_cast<int>(destination.target)], rows::Reach::OverTargetPoint))
                arrive(index, destination);
            break;
        }
        case PieceRole::Tool1: wipe(sprite, tool1Spots, false); break;
        case PieceRole::Tool2: wipe(sprite, tool2Spots, true); break;
        default: break;
    }
}

// Once isPlaced is set, the piece is neither carried nor picked again. Only a landing with a turn
// clears isPicked at once; for the others onTouchEnded does it.
void BedRoomScene::arrive(int index, const DestinationRow& destination) {
    land(items[index], destination.lands);
    if (destination.lands.turn) isPicked[index] = false;
    isPlaced[index] = true;
}

void BedRoomScene::wipe(const Sprite* tool, Spots& spots, bool countsTowardsTheEnd) {
    for (Sprite* spot : spots) {
        // A spot is reached when its position lies inside the tool's box; overlapping edges are
        // not enough.
        if (!hits(tool, spot->getPosition())) continue;
        // rubDirt stands first so that the cloth fades its spots too; behind the flag it would be
        // skipped for that tool. Only the sponge's spots raise the count, and two of its three are
        // enough.
        if (rubDirt(spot, kSpotFade) && countsTowardsTheEnd) ++cleanedCount;
        if (countsTowardsTheEnd && cleanedCount >= kSpotsToFinish) showNextButton();
    }
}

// --- touch up -----------------------------------------------------------------------------

void BedRoomScene::onTouchEnded(Touch*, Event*) {
    hintHand->setVisible(false);  // its pulse goes on while hidden
    for (int i = 0; i < kPieceCount; ++i) {
        if (!isPicked[i]) continue;
        const PieceRole role = kPieces[i].role;
        // Cloth and sponge disappear when let go, and their buttons show them again.
        if (role == PieceRole::Tool1 || role == PieceRole::Tool2) items[i]->setVisible(false);
        isPicked[i] = false;
    }
}
