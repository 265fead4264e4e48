#include "engine/runtime/Transition.h"

#include "engine/render/Renderer.h"
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kDurationTolerance = 1e-6;
// A quarter of the screen's pixels a frame (about half a millisecond in the software
// renderer), or one larger picture.
constexpr int kUploadPixelsPerFrame = 960 * 640 / 4;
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
    std::vector<DrawItem> items;
    collectDrawOrder(in_.get(), AffineTransform::identity(), HiddenNodes::Skip, items);
    int budget = kUploadPixelsPerFrame;
    bool decoding = false;
    for (const DrawItem& item : items) {
        Texture* texture = item.node->getDrawnTexture();
        if (!texture) continue;
        budget -= renderer.prepare(*texture);
        if (budget <= 0) return;
        decoding = decoding || !texture->isUploaded();
    }
    inScenePrepared_ = !decoding;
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
