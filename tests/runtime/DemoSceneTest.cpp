// A small demo scene of the engine's own: pictures turned, scaled and faded, local and
// global z-order, a label and a particle burst, drawn by the software renderer and
// compared with a golden picture.
#include "engine/actions/IntervalActions.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"
#include "support/SolidTexture.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

// Builds pictures that overlap on purpose, so a mistake in draw order changes pixels. The wall is
// added after the floor but has local order -1, which keeps it behind, and the caller gets
// ownership of the finished scene.
std::unique_ptr<Scene> demoScene() {
    auto scene = Scene::create();
    scene->setName("Demo");
    Sprite* floor = scene->addChild(Sprite::create());
    floor->setTexture(solidTexture(960, 200, 120, 190, 110));
    floor->setPosition(480, 100);
    Sprite* wall = scene->addChild(Sprite::create(), -1);
    wall->setTexture(solidTexture(960, 640, 250, 236, 200));
    wall->setPosition(480, 320);
    // Steps each property from plain to extreme: the first button is unturned, unscaled and
    // opaque, while the last (i = 4) stands at x 820, turned 90 degrees, 1.8 times as wide, with
    // opacity 95. The odd ones get local order 1 and so lie above the even ones.
    for (int i = 0; i < 5; ++i) {
        Sprite* button = scene->addChild(Sprite::create("demo/button.png"), i % 2);
        button->setPosition(140 + i * 170, 300);
        button->setRotation(i * 22.5f);
        button->setScale(1 + i * 0.2f, 1);
        button->setOpacity(static_cast<uint8_t>(255 - i * 40));
    }
    Sprite* lifted = scene->addChild(Sprite::create(), -5);
    lifted->setTexture(solidTexture(120, 60, 200, 60, 90));
    lifted->setPosition(480, 330);
    // The local order of -5 alone would hide this picture behind the wall at -1; the global order
    // takes precedence and brings it to the front, over the middle button at x 480.
    lifted->setGlobalZOrder(1);
    auto label = Label::createWithTTF("Tidy House engine", "fonts/arial.ttf", 36);
    label->setTextColor({60, 40, 90, 255});
    label->setPosition(480, 520);
    scene->addChild(std::move(label));
    ParticleSystem* burst = scene->addChild(ParticleSystem::create("particles/burst.plist"), 200);
    burst->setPosition(480, 200);
    return scene;
}

// The demo's pack: the fixtures and the built pack's font, linked into a folder of its
// own (asset paths cannot climb out of their pack).
std::string demoPack() {
    // The folder name is fixed, so links from an earlier run may still be there.
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "tidy-demo-pack";
    std::filesystem::create_directories(root);
    const std::pair<const char*, std::string> links[] = {{"demo", TIDY_TEST_DATA "/demo"},
                                                         {"particles", TIDY_TEST_DATA "/particles"},
                                                         {"fonts", TIDY_ASSET_DIR "/fonts"}};
    for (const auto& [name, target] : links) {
        std::error_code ec;
        // Creating a link fails when the name is taken, so the old one goes first; remove()
        // deletes the link itself and not the folder it points to. Errors land in ec instead of
        // being thrown.
        std::filesystem::remove(root / name, ec);
        std::filesystem::create_directory_symlink(target, root / name, ec);
    }
    return root.string();
}

// Pixels whose colour differs by more than a small step in some channel.
int differingPixels(SDL_Surface* a, SDL_Surface* b) {
    // Walks the size of a, so b must be at least as large, and the shifts expect both surfaces in
    // ARGB8888. Alpha is not compared.
    int count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint32 p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            for (int shift : {0, 8, 16}) {
                // A difference of 24 still passes and 25 counts. The break makes a pixel count
                // once even if several channels differ.
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 24) {
                    ++count;
                    break;
                }
            }
        }
    return count;
}

}  // namespace

class DemoScene : public HeadlessFixture {};

TEST_F(DemoScene, LooksLikeItsGoldenPicture) {
    setAssetRoot(demoPack());
    // Seeded before the scene is built and run, so that the burst's random particles come out the
    // same as in the golden picture.
    seedRandom(7);
    director().runWithScene(demoScene());
    frames(8);
    const std::string golden = TIDY_TEST_DATA "/demo/golden.png";
    const std::string actual = testing::TempDir() + "demo-actual.png";
    ASSERT_TRUE(runtime().screenshot(actual));
    // Being set is enough, even to an empty value. The golden picture is then overwritten from the
    // current frame, and the comparison below reads that new file.
    if (std::getenv("TIDY_UPDATE_GOLDEN")) {
        ASSERT_TRUE(runtime().screenshot(golden));
    }

    SDL_Surface* expected = IMG_Load(golden.c_str());
    ASSERT_NE(expected, nullptr) << "no golden picture; make one with TIDY_UPDATE_GOLDEN=1 and look at it";
    SDL_Surface* shot = IMG_Load(actual.c_str());
    SDL_Surface* e = SDL_ConvertSurfaceFormat(expected, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* a = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(a->w, e->w);
    ASSERT_EQ(a->h, e->h);
    // Allows fewer than one pixel in 200 to differ: for 960 x 640 the limit is 3072, so 3071
    // passes.
    EXPECT_LT(differingPixels(a, e), a->w * a->h / 200) << "compare " << actual << " with " << golden;
    for (SDL_Surface* s : {expected, shot, e, a}) SDL_FreeSurface(s);
    EXPECT_TRUE(errors_.empty()) << (errors_.empty() ? "" : errors_[0]);
}
