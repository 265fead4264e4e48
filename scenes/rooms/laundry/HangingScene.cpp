/*
 * Moves six clothes from a basket to a line, strictly one after the other. Touch down marks the
 * next cloth in order as picked, each move carries it with the finger until it reaches its marker,
 * and touch up sends it back if it never got there. Of the two flags per cloth, hung is final and
 * overrules picked, which stays set after a cloth hangs.
 */
#include "scenes/rooms/laundry/HangingScene.h"

using namespace engine;
using namespace hanging;

bool HangingScene::init() {
    if (!beginInit({/*perFrameUpdate*/ true, Keys::None})) return false;
    addSprite("hanging sceen/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0, "background");
    addClothes();
    addHangPoints();
    addBasketAndButton();
    createStarParticals();
    return true;
}

void HangingScene::addClothes() {
    for (size_t i = 0; i < clothes.size(); ++i)
        clothes[i] = addSprite(numbered("hanging sceen/%d.png", i + 1), kInTheBasket, kTopClothZ - static_cast<int>(i),
                               listEntry("clothes", i));
}

void HangingScene::addHangPoints() {
    for (size_t i = 0; i < hangPoints.size(); ++i)
        hangPoints[i] =
            addSprite("hanging sceen/11.png", kHangPointPositions[i], kHangPointZ, listEntry("hangPoints", i));
}

void HangingScene::addBasketAndButton() {
    addSprite("hanging sceen/basket.png", kBasket, 0, "basket");
    addSprite("hanging sceen/front.png", kBasketFront, kBasketFrontZ, "basketFront");
    addNextButton(kNextButton);
}

// --- touch down ---------------------------------------------------------------------------

bool HangingScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    returnToSelection(nextButton, point);
    for (size_t i = 0; i < clothes.size(); ++i)
        if (hits(clothes[i], point) && isNextToHang(i)) isClothPicked[i] = true;
    return true;
}

bool HangingScene::isNextToHang(size_t cloth) const {
    // Hung flags fill from the front, so at most one cloth passes although the unhung ones lie
    // stacked on one spot: with cloths 0 and 1 hung, only cloth 2 does.
    return !isClothHung[cloth] && (cloth == 0 || isClothHung[cloth - 1]);
}

// --- touch move ---------------------------------------------------------------------------

void HangingScene::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touchPoint(touch);
    for (size_t i = 0; i < clothes.size(); ++i) {
        if (!isClothPicked[i] || isClothHung[i]) continue;
        clothes[i]->setPosition(point);
        if (reaches(clothes[i], hangPoints[i], rows::Reach::OverTargetPoint)) hang(i);
    }
}

// Hanging is silent; the cloth keeps its z-order.
void HangingScene::hang(size_t cloth) {
    isClothHung[cloth] = true;
    // Replaces the finger position that onTouchMoved has just set. Cloth 0 has its marker at
    // (148.74, 427) and ends at (148.74, 377).
    const Vec2 marker = hangPoints[cloth]->getPosition();
    clothes[cloth]->setPosition(marker.x, marker.y - kHangDrop);
    // onTouchMoved skips hung clothes, so each counts once and the count reaches 6 with the last.
    ++hungCount;
    if (hungCount >= kClothCount) showNextButton();
}

// --- touch up -----------------------------------------------------------------------------

// A cloth let go before it hangs goes back into the basket.
void HangingScene::onTouchEnded(Touch*, Event*) {
    for (size_t i = 0; i < clothes.size(); ++i) {
        if (!isClothPicked[i] || isClothHung[i]) continue;
        isClothPicked[i] = false;
        clothes[i]->setPosition(kInTheBasket);
    }
}
