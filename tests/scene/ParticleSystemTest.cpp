/*
 * Runs particle systems for counted frames in a headless scene and checks when they emit, when
 * they run dry and what they report. Each test adds its systems to the running scene through
 * add(), steps time with frames(), then reads the active flag, the live particle count, the
 * collected errors or the rendered pixels.
 */
#include "engine/assets/AssetRoot.h"
#include "engine/scene/ParticleSystem.h"
#include "support/HeadlessFixture.h"
#include "support/SolidTexture.h"

using namespace engine;

class ParticleSystemTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        setAssetRoot(TIDY_TEST_DATA);
        auto scene = Scene::create();
        // Taken before the move below empties `scene`. From then on `root` only borrows what was
        // handed to the director.
        root = scene.get();
        director().runWithScene(std::move(scene));
    }
    ParticleSystem* add(const std::string& path) { return root->addChild(ParticleSystem::create(path), 200); }
    Scene* root = nullptr;
};

TEST_F(ParticleSystemTest, BurstEmitsForItsDurationThenItsParticlesFinish) {
    ParticleSystem* burst = add("particles/burst.plist");
    frames(6);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
    // With the 6 frames above this makes 18, or 0.3 s at 60 frames a second.
    frames(12);  // past 0.2 s
    EXPECT_FALSE(burst->isActive());
    frames(40);  // past the lifespan
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ParticleSystemTest, StoppedSystemEmitsNothingUntilRestartedAndRestartStartsOver) {
    ParticleSystem* p = add("particles/endless.plist");
    p->stopSystem();
    frames(30);
    EXPECT_EQ(p->getParticleCount(), 0u);

    p->resetSystem();
    frames(30);
    const size_t running = p->getParticleCount();
    EXPECT_GT(running, 5u);
    p->resetSystem();  // while running: the emission starts over
    EXPECT_EQ(p->getParticleCount(), 0u);
    EXPECT_TRUE(p->isActive());

    p->stopSystem();  // live particles finish, no new ones
    frames(1);
    const size_t afterStop = p->getParticleCount();
    frames(40);
    EXPECT_LE(p->getParticleCount(), afterStop);
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, BrokenDescriptionsLogOneErrorAndNeverEmit) {
    for (const char* path : {"particles/missing.plist", "broken/corrupt.png", "broken/empty.png"}) {
        // Each path must account for exactly one error of its own, and the resetSystem() below
        // must not add a second.
        errors_.clear();
        ParticleSystem* p = add(path);
        p->resetSystem();
        frames(10);
        EXPECT_EQ(p->getParticleCount(), 0u) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find(path), std::string::npos);
    }
}

TEST_F(ParticleSystemTest, AdditiveParticlesBrightenWhatIsBelow) {
    ParticleSystem* p = add("particles/endless.plist");
    p->setPosition(480, 320);
    frames(20);
    runtime().render();
    SDL_Surface* s = runtime().surface();
    int lit = 0;
    // A square of 240 pixels a side around the system's position; more than 100 of its 57,600
    // pixels must be non-zero.
    for (int y = 200; y < 440; ++y)
        for (int x = 360; x < 600; ++x) lit += pixelAt(s, x, y) != 0;
    EXPECT_GT(lit, 100);
}
