/*
 * Gives a scene's layer its input listeners, effects, sprites and way out. beginInit comes first,
 * since it stores the visible size that the effects are placed by and, for a layer with a room
 * entry, makes the home button. Touch points are turned into the scene's coordinates and tested
 * against bounding boxes. A hit on the next button leads through returnToSelection to the exit
 * feedback and a wipe to the destination, at once or when its files have arrived.
 */
#include "scenes/common/SceneLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "host/HostBridge.h"
#include "scenes/SceneRegistry.h"
#include "scenes/common/PackWait.h"

using namespace engine;

bool SceneLayer::beginInit(const Prologue& prologue) {
    if (!Layer::init()) return false;
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();

    auto touches = std::make_unique<EventListenerTouchOneByOne>();
    // The one callback with a result: it tells the dispatcher whether this layer claims the touch
    // and wants its moves and end.
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(touches), this);

    if (prologue.keys == Keys::Listener) {
        auto keys = std::make_unique<EventListenerKeyboard>();
        keys->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
        director->getEventDispatcher().addEventListenerWithSceneGraphPriority(std::move(keys), this);
    } else if (prologue.keys == Keys::LayerKeyboard) {
        setKeyboardEnabled(true);
    }
    if (prologue.perFrameUpdate) scheduleUpdate();
    // `room` must be set before beginInit runs, or the layer gets no home button.
    if (room) homeButton_ = std::make_unique<HomeButton>(*this, room->className);
    return true;
}

void SceneLayer::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::Back) hostBridge().showExitDialogue();
    log("You pressed back button");
}

Vec2 SceneLayer::touchPoint(const Touch* touch) {
    // View points count y down from the top, the scene's count it up from the bottom: in a view
    // 640 high, y 100 becomes 540.
    return Director::getInstance()->convertToGL(touch->getLocationInView());
}

void SceneLayer::createStarParticals() {
    starParticle = addStoppedEffect("ParticalSystem/flowerShine.plist", "starParticle");
}

ParticleSystem* SceneLayer::addStoppedEffect(const std::string& description, const std::string& name) {
    ParticleSystem* effect = addChild(ParticleSystem::create(description), 200);
    effect->setName(name);
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    effect->setPosition(visibleSize.width / 2 + origin.x, visibleSize.height / 2 + origin.y);
    // Keeps the effect in the scene without emitting, ready for resetSystem to start it.
    effect->stopSystem();
    return effect;
}

void SceneLayer::sparkleAt(Vec2 point) {
    if (!starParticle) return;
    starParticle->setPosition(point);
    starParticle->resetSystem();
}

void SceneLayer::sparkleWithChime() {
    // Restarts the effect wherever it stands, so rubDirt can move it first and reward at the dirt.
    // Unlike sparkleAt it has no null test: createStarParticals must have run.
    starParticle->resetSystem();
    playSparkle();
}

void SceneLayer::sparkleWithChimeAt(Vec2 point) {
    // Does nothing in a layer without the effect; the chime still plays.
    sparkleAt(point);
    playSparkle();
}

void SceneLayer::playEffect(const char* path) { AudioEngine::instance().playEffect(path, EffectParams{}); }

void SceneLayer::openURL(const char* url) { hostBridge().openURL(url); }
void SceneLayer::showAddBanner() { hostBridge().showAddBanner(); }
void SceneLayer::hideAddBanner() { hostBridge().hideAddBanner(); }
void SceneLayer::showAdmobInterstitial() { hostBridge().showAdmobInterstitial(); }

// Returns true when the touch was used for leaving. The destination comes from the room's entry
// and may be another room rather than the selection.
bool SceneLayer::returnToSelection(const Sprite* button, Vec2 point) {
    if (!room || !button || !button->isVisible() || !hits(button, point)) return false;
    const RoomExit& exit = room->exit;
    // Another room whose files are still on their way: the feedback now, the way out once they are in.
    if (const SceneEntry* entry = findScene(exit.destination);
        entry && entry->room && !PackWait::isRoomPresent(*entry->room)) {
        giveExitFeedback();
        // The lambda keeps only the entry's pointer and builds the scene when the files are in,
        // not before. A second tap during the wait gives the feedback again and replaces the
        // pending change.
        PackWait::whenRoomPresent(*this, *entry->room, [entry] { leaveFor(entry->create()); });
        return true;
    }
    // Built before the feedback, so a destination that cannot be made gives no sound and leaves
    // the touch unused.
    std::unique_ptr<Scene> next = createSceneByName(exit.destination);
    if (!next) return false;
    giveExitFeedback();
    leaveFor(std::move(next));
    return true;
}

void SceneLayer::giveExitFeedback() {
    if (room->exit.feedback == ExitFeedback::Sparkle)
        sparkleWithChimeAt({800, 310});
    else
        playClick();
}

void SceneLayer::leaveFor(std::unique_ptr<Scene> next) {
    // A null scene is ignored and the running one stays.
    if (next) Director::getInstance()->replaceScene(TransitionProgressHorizontal::create(0.5f, std::move(next)));
}

Sprite* SceneLayer::addSprite(const std::string& image, Vec2 position, int z, const std::string& name, Node* parent) {
    // The position is in the space of the node it is added to, so it means something else under a
    // given parent than on this layer.
    Sprite* sprite = (parent ? parent : this)->addChild(Sprite::create(image), z);
    sprite->setPosition(position);
    sprite->setName(name);
    return sprite;
}

Sprite* SceneLayer::addTarget(Size size, Vec2 position, int z, const std::string& name, Node* parent) {
    auto target = Sprite::create();
    // A sprite without a picture has no size of its own; this rectangle gives it the box that hits
    // and overlaps measure. Hiding it does not affect those tests.
    target->setTextureRect(Rect(0, 0, size.width, size.height));
    target->setVisible(false);
    Sprite* sprite = (parent ? parent : this)->addChild(std::move(target), z);
    sprite->setPosition(position);
    sprite->setName(name);
    return sprite;
}

// Visibility plays no part, so callers that care must test it themselves, as returnToSelection
// does. The point must be in the space of the node's parent, where the bounding box is measured.
bool SceneLayer::hits(const Node* node, Vec2 point) { return node->getBoundingBox().containsPoint(point); }

bool SceneLayer::overlaps(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}
