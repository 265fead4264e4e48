#include "engine/input/TapsOnlyAid.h"

#include "engine/scene/Sprite.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Whole frames of 1/60 s add up to a hair below a tenth; this keeps 24 frames 0.4 s.
constexpr double kTimeGuard = 1e-6;
// A thing that moved this share of the finger's step along it has followed the finger.
constexpr float kFollowShare = 0.5f;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 centreOf(const Rect& r) { return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2}; }

Node* runningScene() { return Director::getInstance()->getRunningScene(); }

}  // namespace

void TapsOnlyAid::handleTouch(const InputEvent& event, Vec2 design) {
    using Type = InputEvent::Type;
    if (event.type == Type::TouchBegan) {
        if (gesture_ && gesture_->touchId != event.touchId) return;  // one real finger at a time
        if (gesture_) {
            // The same finger again: its end was lost, and what it was doing with it.
            finger_.cancel();
            reset();
        }
        checkFollowed();
        gesture_ = Gesture{event.touchId, design};
        return;
    }
    if (!gesture_ || gesture_->touchId != event.touchId) return;
    switch (event.type) {
        case Type::TouchMoved:
            if (gesture_->stage == Stage::Drag)
                finger_.moveTo(design);
            else if (distance(design, gesture_->start) >= kStillDistance)
                beginDrag(design);
            break;
        case Type::TouchEnded: endGesture(design); break;
        case Type::TouchCancelled:
            finger_.cancel();
            reset();
            break;
        default: break;
    }
}

bool TapsOnlyAid::handleKey(const InputEvent& event) {
    if (event.key != KeyCode::Back) return false;
    if (event.type == InputEvent::Type::KeyPressed && finger_.isDown()) {
        finger_.cancel();
        reset();
        backTaken_ = true;
        return true;
    }
    if (event.type == InputEvent::Type::KeyReleased && backTaken_) {
        backTaken_ = false;
        return true;
    }
    return false;
}

void TapsOnlyAid::update(float dt) {
    if (finger_.forgetIfSceneChanged()) reset();
    if (gesture_ && gesture_->stage == Stage::Pending) {
        gesture_->seconds += dt;
        if (gesture_->seconds >= kTapSeconds - kTimeGuard) pressBegan(gesture_->start);
    }
    checkFollowed();
    stepFinger();
    if (held_ && !gesture_ && !glide_ && !rubbing_) {
        idleSeconds_ += dt;
        if (idleSeconds_ >= kIdleSeconds - kTimeGuard) letGo();
    }
}

void TapsOnlyAid::reset() {
    forgetPlan();
    gesture_.reset();
}

void TapsOnlyAid::forgetPlan() {
    held_ = false;
    rubbed_ = false;
    glide_.reset();
    rubbing_ = false;
    idleSeconds_ = 0;
    carried_ = nullptr;
    carry_ = Carry::No;
    awaitingFollow_ = false;
    watchedSteps_ = 0;
    underStep_.clear();
    request_.reset();
}

// A real drag: any held finger is let go, and the aid's finger follows the real one.
void TapsOnlyAid::beginDrag(Vec2 design) {
    if (held_) letGo();
    if (!finger_.isDown()) finger_.down(gesture_->start);
    finger_.moveTo(design);
    gesture_->stage = Stage::Drag;
}

void TapsOnlyAid::endGesture(Vec2 design) {
    if (gesture_->stage != Stage::Drag && distance(design, gesture_->start) >= kStillDistance) beginDrag(design);
    const Gesture gesture = *gesture_;
    gesture_.reset();
    idleSeconds_ = 0;
    switch (gesture.stage) {
        case Stage::Drag:
            finger_.moveTo(design);
            finger_.up();
            break;
        case Stage::Pending: tap(gesture.start); break;
        case Stage::Press: pressEnded(); break;
    }
}

void TapsOnlyAid::tap(Vec2 at) {
    checkFollowed();
    if (glide_) finishGlide();
    if (!held_) return freshTap(at);
    if (distance(at, finger_.position()) < kStillDistance) return letGo();
    if (thingHasLeft() || rubbed_) {
        letGo();
        return freshTap(at);
    }
    request_ = Request{at, false};
    glide_ = Glide{at, AfterGlide::LetGo};
}

void TapsOnlyAid::pressBegan(Vec2 at) {
    checkFollowed();
    if (glide_) finishGlide();
    gesture_->stage = Stage::Press;
    if (!held_) return freshPress(at);
    if (thingHasLeft()) {
        letGo();
        return freshPress(at);
    }
    request_ = Request{at, true};
    rubbing_ = false;
    glide_ = Glide{at, AfterGlide::Rub};
}

void TapsOnlyAid::pressEnded() {
    if (!held_) return becomeHeld();
    // The finger stays held where the press was.
    if (glide_ && glide_->after == AfterGlide::Rub) {
        glide_->after = AfterGlide::Stay;
    } else if (rubbing_) {
        rubbing_ = false;
        glide_ = Glide{rubCentre_, AfterGlide::Stay};
    }
}

void TapsOnlyAid::freshTap(Vec2 at) {
    finger_.down(at);
    finger_.up();
}

void TapsOnlyAid::freshPress(Vec2 at) { finger_.down(at); }

void TapsOnlyAid::becomeHeld() {
    if (!finger_.isDown()) return;
    forgetPlan();
    held_ = true;
    carry_ = Carry::Unknown;
}

void TapsOnlyAid::letGo() {
    finger_.up();
    forgetPlan();
}

void TapsOnlyAid::finishGlide() {
    const Glide glide = *glide_;
    glide_.reset();
    finger_.moveTo(glide.to);
    if (glide.after == AfterGlide::LetGo) letGo();
    if (glide.after == AfterGlide::Rub && gesture_ && gesture_->stage == Stage::Press) {
        rubbing_ = true;
        rubCentre_ = glide.to;
        rubStep_ = 0;
    }
}

bool TapsOnlyAid::thingHasLeft() const {
    if (carry_ != Carry::Yes) return carry_ == Carry::No;
    const std::optional<Rect> box = drawnBox(runningScene(), carried_);
    return !box || !box->containsPoint(finger_.position());
}

// One move a frame: a step of the glide, or of the circles of a rub.
void TapsOnlyAid::stepFinger() {
    if (glide_) {
        const Vec2 from = finger_.position();
        const float left = distance(from, glide_->to);
        if (left <= kGlideStep) {
            moveCarrying(glide_->to);
            finishGlide();
        } else {
            moveCarrying(from + (glide_->to - from) * (kGlideStep / left));
        }
        return;
    }
    if (!rubbing_) return;
    const float angle =
        2 * std::numbers::pi_v<float> * static_cast<float>(rubStep_++ % kRubStepsPerCircle) / kRubStepsPerCircle;
    moveCarrying(rubCentre_ + Vec2(std::cos(angle), std::sin(angle)) * kRubRadius);
    rubbed_ = true;
}

// Moves the finger; the first moves of a held finger are watched.
void TapsOnlyAid::moveCarrying(Vec2 to) {
    const Vec2 from = finger_.position();
    if (to == from) return;
    if (carry_ == Carry::Unknown && !awaitingFollow_) watchStep(to - from);
    finger_.moveTo(to);
}

// Notes where the sprites under the finger are drawn before this step: those under its
// first step, while they are still drawn.
void TapsOnlyAid::watchStep(Vec2 step) {
    awaitingFollow_ = true;
    step_ = step;
    if (watchedSteps_++ == 0) {
        underStep_ = spritesAt(runningScene(), finger_.position());
        return;
    }
    std::erase_if(underStep_, [](DrawnSprite& candidate) {
        const std::optional<Rect> box = drawnBox(runningScene(), candidate.sprite);
        if (box) candidate.box = *box;
        return !box;
    });
}

// The topmost of the sprites under a watched step that moved along with it, if any.
const Node* TapsOnlyAid::followerOfStep() const {
    for (const DrawnSprite& before : underStep_) {
        const std::optional<Rect> box = drawnBox(runningScene(), before.sprite);
        if (box && dot(centreOf(*box) - centreOf(before.box), step_) >= kFollowShare * dot(step_, step_))
            return before.sprite;
    }
    return nullptr;
}

// Once the scene has taken a watched step: a sprite that followed is carried; otherwise
// the finger carried nothing, and the gesture that moved it is made afresh.
void TapsOnlyAid::checkFollowed() {
    if (!awaitingFollow_) return;
    awaitingFollow_ = false;
    carried_ = followerOfStep();
    if (carried_) {
        carry_ = Carry::Yes;
        underStep_.clear();
        request_.reset();
        return;
    }
    if (watchedSteps_ < kWatchedSteps) return;
    const std::optional<Request> request = request_;
    letGo();
    if (!request) return;
    if (!request->press) return freshTap(request->at);
    freshPress(request->at);
    if (!gesture_ || gesture_->stage != Stage::Press) becomeHeld();
}

}  // namespace engine
