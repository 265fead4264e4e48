#include "engine/runtime/Transition.h"

#include "engine/render/Renderer.h"
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kDurationTolerance = 1e-6;
// What a frame spends on uploading the incoming scene's pictures, in pixels made or copied.
// Making a texture is most of an upload's cost (its memory, fresh from the system) and
// cannot be split. The two frames before the incoming scene shows (the one that asks for
// the transition and the transition's first) make the textures of the pictures on screen,
// a screen's worth each, or one larger picture. Later frames make and copy a quarter of a
// screen (about half a millisecond in the software renderer), or in the last quarter of the
// transition, when little of the outgoing scene is left to draw, one larger picture (one
// off screen, kept for last).
constexpr int kEarlyFrames = 2;
constexpr int kEarlyUploadPixels = 960 * 640;
constexpr int kUploadPixelsPerFrame = 960 * 640 / 4;
constexpr float kLargePicturesFrom = 0.75f;

// The pictures a scene draws, in draw order, those that lie at least partly on the screen
// first: the others show later, if at all. A node without a size (a particle system: its
// particles give its extent) counts as on the screen.
std::vector<Texture*> picturesOnScreenFirst(Scene& scene, const Rect& screen) {
    std::vector<DrawItem> items;
    collectDrawOrder(&scene, AffineTransform::identity(), HiddenNodes::Skip, items);
    std::vector<Texture*> onScreen, offScreen;
    for (const DrawItem& item : items) {
        Texture* texture = item.node->getDrawnTexture();
        if (!texture) continue;
        const Size size = item.node->getContentSize();
        const bool shows = size.width <= 0 || size.height <= 0 ||
                           item.transform.applyToRect(Rect(0, 0, size.width, size.height)).intersectsRect(screen);
        (shows ? onScreen : offScreen).push_back(texture);
    }
    onScreen.insert(onScreen.end(), offScreen.begin(), offScreen.end());
    return onScreen;
}
}  // namespace

TransitionScene::TransitionScene(float duration, std::unique_ptr<Scene> inScene)
    : Scene(WithoutArena{}), duration_(std::max(0.0f, duration)), in_(std::move(inScene)) {
    if (in_) setName(in_->getName());
}

TransitionScene::~TransitionScene() {
    // The scenes go before the transition's own node state.
    out_.reset();
    in_.reset();
}

void TransitionScene::begin(std::unique_ptr<Scene> outScene) { out_ = std::move(outScene); }

bool TransitionScene::isFinished() const { return elapsed_ + kDurationTolerance >= duration_; }

std::unique_ptr<Scene> TransitionScene::finish() {
    if (out_) {
        if (out_->isRunning()) out_->onExit();
        out_.reset();
    }
    return std::move(in_);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (in_) in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    if (out_ && out_->isRunning()) out_->onExit();
    if (in_ && in_->isRunning()) in_->onExit();
    Scene::onExit();
}

void TransitionScene::update(float dt) {
    // Like an action, the first frame shows the start.
    if (firstUpdate_)
        firstUpdate_ = false;
    else
        elapsed_ += dt;
}

void TransitionScene::prepareInScene(Renderer& renderer) {
    if (!in_ || inScenePrepared_) return;
    const std::vector<Texture*> pictures =
        picturesOnScreenFirst(*in_, Rect(0, 0, getContentSize().width, getContentSize().height));
    const bool early = preparedFrames_ < kEarlyFrames;
    preparedFrames_ = std::min(preparedFrames_ + 1, kEarlyFrames);
    const int frameBudget = early ? kEarlyUploadPixels : kUploadPixelsPerFrame;
    const bool largeOneAllowed = early || progress() >= kLargePicturesFrom;
    int budget = frameBudget;
    bool unfinished = false;
    // Textures are made first, then rows copied into them with what is left.
    for (Texture* texture : pictures) {
        if (texture->isMade()) continue;
        const int pixels = texture->getWidth() * texture->getHeight();
        const bool fits = pixels <= budget || (largeOneAllowed && budget == frameBudget);
        if (fits && texture->makeFor(renderer.sdl()))
            budget -= pixels;
        else
            unfinished = true;
    }
    for (Texture* texture : pictures) {
        if (!texture->isMade() || texture->isUploaded()) continue;
        const int width = texture->getWidth();
        if (budget >= width) budget -= texture->uploadRows(budget / width) * width;
        unfinished = unfinished || !texture->isUploaded();
    }
    inScenePrepared_ = !unfinished;
}

float TransitionScene::progress() const {
    if (duration_ <= 0) return 1;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

void TransitionFade::drawScenes(Renderer& renderer, const DrawTree& drawTree) {
    const float t = progress();
    Scene* shown = t < 0.5f ? getOutScene() : getInScene();
    if (shown) drawTree(renderer, *shown);
    const float cover = t < 0.5f ? t * 2 : (1 - t) * 2;
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255));
    renderer.fillRect(Rect(0, 0, getContentSize().width, getContentSize().height),
                      {color_.r, color_.g, color_.b, alpha});
}

// Each scene is drawn only where it shows: the new one where the old is wiped away (so its
// pictures are not needed, nor waited for, before they show).
void TransitionProgressHorizontal::drawScenes(Renderer& renderer, const DrawTree& drawTree) {
    Scene* out = getOutScene();
    const float width = getContentSize().width, height = getContentSize().height;
    const float wiped = out ? progress() * width : width;
    if (Scene* in = getInScene(); in && wiped > 0) {
        renderer.setClip(Rect(0, 0, wiped, height));
        drawTree(renderer, *in);
    }
    if (out && wiped < width) {
        renderer.setClip(Rect(wiped, 0, width - wiped, height));
        drawTree(renderer, *out);
    }
    renderer.setClip(std::nullopt);
}

}  // namespace engine
