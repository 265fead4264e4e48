#include "engine/assets/AssetRoot.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using namespace engine;

class AssetErrors : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        setAssetRoot(TIDY_TEST_DATA);
    }
};

TEST_F(AssetErrors, BrokenPicturesGiveEmptySpritesWithOneErrorEach) {
    for (const char* path : {"broken/missing.png", "broken/truncated.png", "broken/corrupt.png", "broken/empty.png"}) {
        errors_.clear();
        auto first = Sprite::create(path);
        auto second = Sprite::create(path);  // remembered: no second line
        EXPECT_EQ(first->getContentSize(), Size(0, 0)) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
        EXPECT_GT(errors_[0].size(), std::string(path).size() + 20) << "the reason is given: " << errors_[0];
    }
}

TEST_F(AssetErrors, BrokenFontsGiveEmptyLabelsWithOneErrorEach) {
    for (const char* path : {"broken/missing.ttf", "broken/corrupt.ttf", "broken/empty.png"}) {
        errors_.clear();
        auto label = Label::createWithTTF("8843", path, 15);
        label->setString("8842");
        EXPECT_EQ(label->getContentSize().width, 0) << path;
        ASSERT_EQ(errors_.size(), 1u) << path;
        EXPECT_NE(errors_[0].find(path), std::string::npos) << errors_[0];
    }
}

TEST_F(AssetErrors, LabelsMeasureTheirText) {
    setAssetRoot(TIDY_ASSET_DIR);
    auto label = Label::createWithTTF("8843", "fonts/arial.ttf", 15);
    const float four = label->getContentSize().width;
    EXPECT_GT(four, 10);
    label->setString("88431");
    EXPECT_GT(label->getContentSize().width, four);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0);
    EXPECT_TRUE(errors_.empty());
}
