/*
 * Turns the pages of the selection scene, touches its room pictures and checks positions, scales,
 * visible buttons and traced transitions. SetUp enters the scene at page one; press taps a button
 * and waits out the slide, and turnTo repeats that from page one. A touch on a picture starts a
 * squash whose end opens the room, and a page press in between cancels it. Tests that need several
 * fresh starts put a new scene in with replaceScene.
 */
#include "engine/scene/Menu.h"
#include "scenes/frontend/FrontendFixture.h"
#include "scenes/frontend/SelectionScene.h"
#include "scenes/rooms/RoomTable.h"

#include <string>
#include <tuple>
#include <utility>

using namespace engine;

namespace {
constexpr Vec2 kNext{867.8086f, 277.8362f};
constexpr Vec2 kBack{83.0643f, 277.8362f};
constexpr Vec2 kMiddle{480, 263};
// A slide of 1.0 s and a squash of 0.6 s, with a frame to spare.
constexpr int kSlideFrames = 62;
constexpr int kSquashFrames = 38;
// The width before the 0.7 scale. Slides use the whole of it: a page out of view rests at -380 on
// the left or 960 + 380 = 1340 on the right.
constexpr float kThumbnailWidth = 760;
}  // namespace

class Selection : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        start("SelectionScene");
    }
    // Pages count from 1, the member array from 0.
    Sprite* thumbnail(int page) const { return member<Sprite>("roomThumbnails[" + std::to_string(page - 1) + "]"); }
    MenuItemImage* nextButton() const { return member<MenuItemImage>("nextButton"); }
    MenuItemImage* backButton() const { return member<MenuItemImage>("backButton"); }
    void press(Vec2 button) {
        tap(button);
        frames(kSlideFrames);
    }
    // Counts its presses from page one, so call it only on a scene still there: turnTo(3) presses
    // next twice.
    void turnTo(int page) {
        for (int at = 1; at < page; ++at) press(kNext);
    }
    // The page whose thumbnail stands in the middle, 0 for none.
    int pageInMiddle() const {
        for (int page = 1; page <= static_cast<int>(roomTable().size()); ++page)
            if (thumbnail(page)->getPosition() == Vec2(480, 263)) return page;
        return 0;
    }
    // rfind from position 0 can only match at the start, so each comparison adds 1 for an event
    // with the prefix and 0 otherwise.
    size_t traceWithPrefix(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& event : traceEvents()) n += event.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(Selection, EveryEntryAsksForAnInterstitialAndStartsAtPageOne) {
    EXPECT_EQ(host->count(HostMethod::ShowAdmobInterstitial), 1u);
    turnTo(3);
    EXPECT_EQ(pageInMiddle(), 3);
    // Page 3 is left in the middle first, so that page one after the replacement can't be a
    // leftover.
    director().replaceScene(SelectionScene::createScene());
    frames();
    EXPECT_EQ(host->count(HostMethod::ShowAdmobInterstitial), 2u);
    EXPECT_EQ(pageInMiddle(), 1);
    // On entry the others wait at 1480, further out than the 1340 where a slide back leaves them.
    for (int page = 2; page <= static_cast<int>(roomTable().size()); ++page)
        EXPECT_EQ(thumbnail(page)->getPosition(), Vec2(1480, 263)) << page;
    EXPECT_FALSE(backButton()->isVisible());
    EXPECT_TRUE(nextButton()->isVisible());
    EXPECT_FLOAT_EQ(thumbnail(1)->getScale(), 0.7f);
}

class SelectionOpens : public Selection, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(SelectionOpens, TheRoomOfTheMiddleThumbnailAfterItsSquash) {
    const auto [page, room] = GetParam();
    turnTo(page);
    const uint64_t touched = frame() + 1;
    // No release follows: the touch going down is enough to open the room.
    down(kMiddle);
    frames(kSquashFrames);
    const std::string transition = std::string("transition progress-horizontal 0.5 ") + room;
    // Three scale-tos of 12 frames each after a first step that counts no time.
    EXPECT_EQ(frameOf(transition), touched + 37);
    EXPECT_EQ(traceWithPrefix("transition progress-horizontal"), 1u);
    EXPECT_EQ(countTrace("sound sound/btnclick.wav") + countTrace("sound sound/sparkle.wav"), 0u);
    // The 0.5 s transition takes 30 frames.
    frames(32);
    EXPECT_EQ(runningSceneName(), room);
}

INSTANTIATE_TEST_SUITE_P(Rooms, SelectionOpens,
                         ::testing::Values(std::pair{1, "Garden"}, std::pair{2, "BedRoomScene"},
                                           std::pair{3, "kitchenScene"}, std::pair{4, "washRoomScene"},
                                           std::pair{5, "laundaryScene"}, std::pair{6, "HangingScene"},
                                           std::pair{7, "TvLoungeScene"}),
                         [](const auto& info) { return std::string(info.param.second); });

TEST_F(Selection, TheSquashStretchesAndSettlesBackToTheThumbnailScale) {
    down(kMiddle);
    // Frame, scale x, scale y: each stage takes 12 frames, first taller, then wider, then back to
    // 0.7 both ways.
    const std::tuple<int, float, float> samples[] = {{12, 0.7f, 0.8f}, {24, 0.8f, 0.7f}, {36, 0.7f, 0.7f}};
    int at = 0;
    for (const auto& [frameNumber, sx, sy] : samples) {
        frames(frameNumber - at);
        at = frameNumber;
        EXPECT_NEAR(thumbnail(1)->getScaleX(), sx, 1e-4) << frameNumber;
        EXPECT_NEAR(thumbnail(1)->getScaleY(), sy, 1e-4) << frameNumber;
    }
}

TEST_F(Selection, APagePressDuringTheSquashCancelsTheRoom) {
    struct Case {
        const char* what;
        int page;
        Vec2 press;
    };
    // Back is hidden on page one, so its case starts from page 2.
    const Case cases[] = {{"next", 1, kNext}, {"back", 2, kBack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director().replaceScene(SelectionScene::createScene());
        frames();
        turnTo(c.page);
        down(kMiddle);
        // 20 of the squash's 36 frames, so the press comes while it runs.
        frames(20);
        tap(c.press);
        // Waits out both the squash and the slide, so a room opening late would still be traced.
        frames(kSquashFrames + kSlideFrames);
        EXPECT_EQ(traceWithPrefix("transition progress-horizontal"), 0u);
        EXPECT_EQ(runningSceneName(), "SelectionScene");
    }
}

TEST_F(Selection, NextAndBackSlideThePagesJustOutOfView) {
    press(kNext);
    EXPECT_EQ(thumbnail(1)->getPosition(), Vec2(-kThumbnailWidth / 2, 263));
    EXPECT_EQ(thumbnail(2)->getPosition(), Vec2(480, 263));
    press(kBack);
    EXPECT_EQ(thumbnail(1)->getPosition(), Vec2(480, 263));
    EXPECT_EQ(thumbnail(2)->getPosition(), Vec2(960 + kThumbnailWidth / 2, 263));
}

TEST_F(Selection, APressDuringASlideStopsItWhereItIsAndTheNewSlideStartsFromThere) {
    tap(kNext);
    frames(2);
    // Page 2 to 3 while 1 to 2 still runs: thumbnail 1 stays where it was stopped.
    down(kNext);
    // The release goes straight to the runtime, so the positions are read before a frame steps the
    // new slide.
    runtime().touchEnded(kNext);
    const Vec2 first = thumbnail(1)->getPosition();
    const Vec2 second = thumbnail(2)->getPosition();
    // Half the drawn width is 760 * 0.7 / 2 = 266, so x + 266 is the right edge.
    ASSERT_GT(first.x + kThumbnailWidth * 0.7f / 2, 0) << "thumbnail 1 should still be partly in view";
    frames();
    EXPECT_EQ(thumbnail(2)->getPosition(), second) << "the new slide's first step counts no time";
    frames(kSlideFrames);
    // The slide from 2 to 3 moves only those two, so nothing carries thumbnail 1 the rest of the
    // way.
    EXPECT_EQ(thumbnail(1)->getPosition(), first);
    EXPECT_EQ(thumbnail(2)->getPosition(), Vec2(-kThumbnailWidth / 2, 263));
    EXPECT_EQ(pageInMiddle(), 3);

    // Next again while the slide back to page 2 runs: thumbnail 3 turns round where it is.
    tap(kBack);
    frames(2);
    down(kNext);
    runtime().touchEnded(kNext);
    const Vec2 third = thumbnail(3)->getPosition();
    frames();
    EXPECT_EQ(thumbnail(3)->getPosition(), third);
    frames(kSlideFrames);
    EXPECT_EQ(pageInMiddle(), 3);
    EXPECT_EQ(thumbnail(2)->getPosition(), Vec2(-kThumbnailWidth / 2, 263));
}

TEST_F(Selection, DuringASlideBothTheIncomingAndTheOutgoingThumbnailCanBeTouched) {
    struct Case {
        const char* what;
        Vec2 point;
        int page;
        const char* room;
    };
    for (const Case& c : {Case{"outgoing", {10, 263}, 1, "Garden"}, Case{"incoming", {700, 263}, 2, "BedRoomScene"}}) {
        SCOPED_TRACE(c.what);
        // The count below must hold this case's transition only.
        trace_.clear();
        director().replaceScene(SelectionScene::createScene());
        frames();
        tap(kNext);
        frames(3);
        // Checked first because the touch would otherwise miss the moving picture and open
        // nothing.
        ASSERT_TRUE(thumbnail(c.page)->getBoundingBox().containsPoint(c.point));
        down(c.point);
        frames(kSquashFrames);
        EXPECT_EQ(countTrace(std::string("transition progress-horizontal 0.5 ") + c.room), 1u);
    }
}

TEST_F(Selection, OnlyTheInnerPagesShowBothButtons) {
    for (int page = 1; page <= static_cast<int>(roomTable().size()); ++page) {
        EXPECT_EQ(backButton()->isVisible(), page > 1) << page;
        EXPECT_EQ(nextButton()->isVisible(), page < static_cast<int>(roomTable().size())) << page;
        if (page < static_cast<int>(roomTable().size())) press(kNext);
    }
    EXPECT_EQ(pageInMiddle(), 7);
    // A hidden button takes no touch: page 7's next place does nothing.
    press(kNext);
    EXPECT_EQ(pageInMiddle(), 7);
    for (int page = static_cast<int>(roomTable().size()); page > 1; --page) press(kBack);
    EXPECT_EQ(pageInMiddle(), 1);
    EXPECT_FALSE(backButton()->isVisible());
    EXPECT_TRUE(nextButton()->isVisible());
    // The same at the other end: on page one the hidden back button does nothing.
    press(kBack);
    EXPECT_EQ(pageInMiddle(), 1);
}

TEST_F(Selection, AButtonTouchDoesNotReachTheScenesTouchHandler) {
    tap(kNext);
    // Wait until thumbnail 2 slides in under the next button.
    for (int i = 0; i < kSlideFrames && !thumbnail(2)->getBoundingBox().containsPoint(kNext); ++i) frames();
    ASSERT_TRUE(thumbnail(2)->getBoundingBox().containsPoint(kNext));
    down(kNext);
    EXPECT_EQ(thumbnail(2)->getNumberOfRunningActions(), 1u) << "the slide only, no squash";
    up(kNext);
    frames(kSquashFrames + kSlideFrames);
    EXPECT_EQ(traceWithPrefix("transition progress-horizontal"), 0u);
    // The release pressed next, so the slide to page 2 was followed by one to page 3.
    EXPECT_EQ(pageInMiddle(), 3);
}

TEST_F(Selection, MenuAndButtonsFollowTheLayout) {
    const Node* menu = member("buttonMenu");
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(menu->getLocalZOrder(), 10);
    EXPECT_EQ(nextButton()->getParent(), menu);
    EXPECT_EQ(backButton()->getParent(), menu);
    EXPECT_EQ(menu->getChildren()[0].get(), nextButton());
    EXPECT_EQ(nextButton()->getPosition(), kNext);
    EXPECT_EQ(backButton()->getPosition(), kBack);
    // The pulse: to 1.0 in 0.9 s, to 1.1 in 1.0 s, and round again; halfway up at 1.4 s
    // and halfway down at 2.35 s (the first step counts no time).
    for (const auto& [frameNumber, scale] : {std::pair{85, 1.05f}, std::pair{142, 1.05f}}) {
        // Steps to an absolute frame. 0.9 s plus half of 1.0 s is 84 frames, and 1.9 s plus half
        // of 0.9 s is 141; the uncounted first step makes them 85 and 142.
        frames(frameNumber - static_cast<int>(frame()));
        EXPECT_NEAR(nextButton()->getScale(), scale, 1e-4) << frameNumber;
        EXPECT_NEAR(backButton()->getScale(), scale, 1e-4) << frameNumber;
    }
}

TEST_F(Selection, APressThatStartsOffTheButtonsNeverPressesOneWhateverEarlierTouchesDid) {
    // The earlier touch on the next button, with the same id as the later one: released,
    // cancelled by the system, or never heard of again (its release was lost).
    enum class Ends { Released, Cancelled, Lost };
    struct Case {
        const char* what;
        int id;
        Ends ends;
        // 3 where the release pressed next on page 2, 2 where no release came.
        int pageAfterIt;
    };
    const Case cases[] = {
        {"mouse, released", 0, Ends::Released, 3},
        {"mouse, cancelled", 0, Ends::Cancelled, 2},
        {"mouse, lost", 0, Ends::Lost, 2},
        {"finger, released", 1, Ends::Released, 3},
        {"finger, cancelled", 1, Ends::Cancelled, 2},
        {"second finger, lost", 2, Ends::Lost, 2},
    };
    constexpr Vec2 kOffTheButtons{480, 560};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director().replaceScene(SelectionScene::createScene());
        frames();
        turnTo(2);
        runtime().touchBegan(kNext, c.id);
        frames();
        // Lost sends nothing, so the next touch with this id begins while the earlier one is still
        // open.
        if (c.ends == Ends::Released) runtime().touchEnded(kNext, c.id);
        if (c.ends == Ends::Cancelled) runtime().touchCancelled(kNext, c.id);
        frames(kSlideFrames);
        ASSERT_EQ(pageInMiddle(), c.pageAfterIt);
        // The later touch must begin on neither a button nor the picture, or a squash could start.
        ASSERT_FALSE(thumbnail(c.pageAfterIt)->getBoundingBox().containsPoint(kOffTheButtons));
        trace_.clear();

        runtime().touchBegan(kOffTheButtons, c.id);
        frames();
        for (float f : {0.25f, 0.5f, 0.75f, 1.0f}) {
            // A quarter of the way each frame, ending on the back button, where the release comes.
            runtime().touchMoved(kOffTheButtons + (kBack - kOffTheButtons) * f, c.id);
            frames();
        }
        runtime().touchEnded(kBack, c.id);
        frames(kSlideFrames);
        EXPECT_EQ(pageInMiddle(), c.pageAfterIt);
        EXPECT_EQ(traceWithPrefix("transition"), 0u);
    }
}

// Only the middle page and its neighbours have their pictures, on entry and while paging
// either way; a released thumbnail keeps its size and comes back when paging returns.
TEST_F(Selection, OnlyTheMiddlePageAndItsNeighboursKeepTheirPictures) {
    const int pages = static_cast<int>(roomTable().size());
    // Page 1 in the middle means pages 1 and 2 have textures; page 4 means 3, 4 and 5. The rest
    // must have none, so a picture kept too long fails as well.
    auto expectLoadedAround = [&](int middle) {
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(thumbnail(page)->getTexture() != nullptr, std::abs(page - middle) <= 1)
                << "page " << page << " with page " << middle << " in the middle";
    };
    expectLoadedAround(1);
    for (int page = 2; page <= pages; ++page) {
        press(kNext);
        expectLoadedAround(page);
    }
    // The way back needs pictures released on the way out to load again.
    for (int page = pages - 1; page >= 1; --page) {
        press(kBack);
        expectLoadedAround(page);
    }
    // Back at page one, pages 3 and up have no texture, yet their size must still be the
    // picture's.
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(thumbnail(page)->getContentSize().width, kThumbnailWidth) << page;
}

TEST_F(Selection, AThumbnailStoppedPartlyInViewKeepsItsPicture) {
    tap(kNext);
    frames(2);
    tap(kNext);
    frames(kSlideFrames);
    ASSERT_EQ(pageInMiddle(), 3);
    ASSERT_GT(thumbnail(1)->getBoundingBox().maxX(), 0) << "thumbnail 1 should still be partly in view";
    // Two pages from the middle, it would be released by distance alone; being in view keeps it.
    EXPECT_NE(thumbnail(1)->getTexture(), nullptr);
}

// The fixture's selection starts before a room is finished: a new one is entered here.
TEST_F(Selection, FinishedRoomsCarryATickInTheirPicturesCornerOnEveryPage) {
    playerSettings().markFinished("Garden");
    playerSettings().markFinished("TvLoungeScene");
    start("SelectionScene");
    frames();
    const auto tickOf = [this](int page) { return thumbnail(page)->findByName("tick"); };
    ASSERT_NE(tickOf(1), nullptr);
    // Measured in the picture's own coordinates: 70 in from the right and the top of 760 by 540,
    // so (690, 470).
    EXPECT_EQ(tickOf(1)->getPosition(), Vec2(kThumbnailWidth - 70, 540 - 70));
    for (int page = 2; page <= 6; ++page) EXPECT_EQ(tickOf(page), nullptr) << page;
    // Page 7's picture is not loaded on entry, being six pages away, so its tick is looked for
    // only after paging there.
    turnTo(7);
    ASSERT_NE(tickOf(7), nullptr);
    EXPECT_EQ(tickOf(7)->getPosition(), Vec2(kThumbnailWidth - 70, 540 - 70)) << "placed once its picture came";
    // Touching the tick opens its room like the rest of the picture.
    tap(onScreen(tickOf(7)));
    // 38 frames cover the squash and 31 the 30-frame transition.
    frames(kSquashFrames + 31);
    EXPECT_EQ(runningSceneName(), "TvLoungeScene");
}
