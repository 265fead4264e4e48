// What every scene class of the game shares: two-phase creation, the start of
// initialisation (visible size, touch handlers, keys, per-frame update), the front-end
// key rule, the success sparkle, the sound convention, the host wrappers and the way
// from a room's next button back to the room selection.
#pragma once

#include "engine/core/Log.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scenes/common/FadeRule.h"
#include "scenes/common/HomeButton.h"
#include "scenes/common/Names.h"
#include "scenes/common/RoomEntry.h"
#include "scenes/common/Rows.h"

#include <memory>
#include <new>
#include <string>
#include <string_view>

class SceneLayer : public engine::Layer {
public:
    // Construct, name, then init(); nothing when init() fails (the half-built layer is
    // destroyed at once). A room's layer is given its row of the room table first.
    template <class T>
    static std::unique_ptr<T> createLayer(std::string_view className, const RoomEntry* room = nullptr) {
        std::unique_ptr<T> layer(new (std::nothrow) T());
        if (!layer) return nullptr;
        layer->setName(std::string(className));
        layer->room = room;
        if (!layer->init()) return nullptr;
        return layer;
    }

    // An engine scene whose only child is the layer; both carry the class name. Nothing
    // (and one error line) when the layer cannot be built. The scene comes first, so that the
    // layer and all it builds come from the scene's arena.
    template <class T>
    static std::unique_ptr<engine::Scene> createSceneWith(std::string_view className, const RoomEntry* room = nullptr) {
        auto scene = engine::Scene::create();
        std::unique_ptr<T> layer = createLayer<T>(className, room);
        if (!layer) {
            engine::logError("cannot build the %.*s scene", static_cast<int>(className.size()), className.data());
            return nullptr;
        }
        scene->setName(std::string(className));
        scene->addChild(std::move(layer));
        return scene;
    }

    // A room's home button (none in the front-end scenes).
    const HomeButton* homeButton() const { return homeButton_.get(); }

    static constexpr const char* kClickSound = "sound/btnclick.wav";
    static constexpr const char* kSparkleSound = "sound/sparkle.wav";

protected:
    enum class Keys {
        None,           // rooms: the back key does nothing
        Listener,       // a keyboard listener on the scene
        LayerKeyboard,  // the layer's own keyboard handling
    };
    struct Prologue {
        bool perFrameUpdate = true;
        Keys keys = Keys::None;
    };

    // Initialises the engine layer, reads the visible size, binds the four touch handlers
    // through one one-by-one listener, sets up keys and schedules the per-frame update.
    // False only when the engine layer cannot be initialised.
    bool beginInit(const Prologue& prologue);

    // Touch down always claims the touch so that its moves and release come here.
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    // A touch cancelled by the system runs no touch-up logic.
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    // Front-end scenes: the back key asks the host for the exit dialogue; every key
    // writes the log line.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // The touch's location in design points.
    static engine::Vec2 touchPoint(const engine::Touch* touch);

    // The success sparkle, built stopped at the centre of the screen at z-order 200.
    void createStarParticals();
    // A particle effect at the centre of the screen at z-order 200, stopped until a
    // scene restarts it.
    engine::ParticleSystem* addStoppedEffect(const std::string& description, const std::string& name);
    // Moves the sparkle to a point and restarts it.
    void sparkleAt(engine::Vec2 point);
    // The reward: the sparkle restarted where it stands, and its sound.
    void sparkleWithChime();
    // The reward at a point: the sparkle moved there and restarted, and its sound.
    void sparkleWithChimeAt(engine::Vec2 point);

    // Every effect: looping off, pitch 1.0, pan 0.0, gain 1.0.
    static void playEffect(const char* path);
    static void playClick() { playEffect(kClickSound); }
    static void playSparkle() { playEffect(kSparkleSound); }

    static void openURL(const char* url);
    static void showAddBanner();
    static void hideAddBanner();
    static void showAdmobInterstitial();

    // The rooms' next button: when the point hits `button` and the button is shown (a
    // hidden button's place leads nowhere), gives the room's feedback and replaces the scene
    // with the room's destination through a 0.5 s horizontal progress transition. Returns
    // whether it left; the caller's handler goes on either way. Never leaves a scene that
    // is not a room.
    bool returnToSelection(const engine::Sprite* button, engine::Vec2 point);

    // A sprite added to `parent` (this layer when null) at a position and z-order,
    // named after the member that keeps it.
    engine::Sprite* addSprite(const std::string& image, engine::Vec2 position, int z, const std::string& name,
                              engine::Node* parent = nullptr);
    // A hidden drop point without a picture: only its position and box are used.
    engine::Sprite* addTarget(engine::Size size, engine::Vec2 position, int z, const std::string& name,
                              engine::Node* parent = nullptr);
    engine::Sprite* addSprite(const rows::SpriteRow& row, engine::Node* parent = nullptr) {
        return addSprite(row.image, row.position, row.z, row.name, parent);
    }
    engine::Sprite* addTarget(const rows::TargetRow& row, int z, engine::Node* parent = nullptr) {
        return addTarget(row.size, row.position, z, row.name, parent);
    }

    // Whether a point in the node's parent's space lies in the node's box.
    static bool hits(const engine::Node* node, engine::Vec2 point);
    // Whether the boxes of two nodes of the same parent meet.
    static bool overlaps(const engine::Node* a, const engine::Node* b);

    engine::Size visibleSize;
    engine::ParticleSystem* starParticle = nullptr;

private:
    // The room's next-button feedback: the sparkle with its chime, or the click.
    void giveExitFeedback();
    // Through the rooms' 0.5 s horizontal wipe; nothing without a scene.
    static void leaveFor(std::unique_ptr<engine::Scene> next);

    const RoomEntry* room = nullptr;          // the room table's row; none for the front-end scenes
    std::unique_ptr<HomeButton> homeButton_;  // rooms only
};
