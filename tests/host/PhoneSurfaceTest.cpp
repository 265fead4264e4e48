// The phone's native-window glue against a fake ANativeWindow (the NDK is not here): the
// buffers take the window's own size in RGBA_8888 and take it again when the window is
// resized, a frame is locked and posted once, and a window that cannot be drawn on gives
// no frame instead of a broken one.
#include "app/jni/NativeWindowSurface.h"

#include <gtest/gtest.h>

#include <vector>

struct ANativeWindow {
    int width = 0, height = 0;
    int stride = 0;
    int lockFormat = WINDOW_FORMAT_RGBA_8888;  // the format lock() reports
    std::vector<std::vector<int>> geometries;  // each setBuffersGeometry: width, height, format
    std::vector<uint32_t> pixels;
    int references = 1, locks = 0, posts = 0;
    bool locked = false;
};

extern "C" {
void ANativeWindow_acquire(ANativeWindow* window) { ++window->references; }
void ANativeWindow_release(ANativeWindow* window) { --window->references; }
int32_t ANativeWindow_getWidth(ANativeWindow* window) { return window->width; }
int32_t ANativeWindow_getHeight(ANativeWindow* window) { return window->height; }
int32_t ANativeWindow_setBuffersGeometry(ANativeWindow* window, int32_t width, int32_t height, int32_t format) {
    window->geometries.push_back({width, height, format});
    return 0;
}
int32_t ANativeWindow_lock(ANativeWindow* window, ANativeWindow_Buffer* buffer, ARect*) {
    if (window->locked) return -1;
    const auto& geometry = window->geometries.back();
    window->stride = geometry[0] + 16;  // rows padded, as real buffers often are
    window->pixels.assign(size_t(window->stride) * geometry[1], 0);
    *buffer = {geometry[0], geometry[1], window->stride, window->lockFormat, window->pixels.data(), {}};
    window->locked = true;
    ++window->locks;
    return 0;
}
int32_t ANativeWindow_unlockAndPost(ANativeWindow* window) {
    window->locked = false;
    ++window->posts;
    return 0;
}
ANativeWindow* ANativeWindow_fromSurface(JNIEnv*, jobject) { return nullptr; }
}

namespace {

ANativeWindow windowOf(int width, int height, int lockFormat = WINDOW_FORMAT_RGBA_8888) {
    ANativeWindow window;
    window.width = width;
    window.height = height;
    window.lockFormat = lockFormat;
    return window;
}

TEST(PhoneSurface, BuffersFollowTheWindowsSizeAndEachFrameIsLockedAndPostedOnce) {
    ANativeWindow window = windowOf(1280, 720);
    {
        NativeWindowSurface surface(&window);
        auto frame = surface.lock();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width, 1280);
        EXPECT_EQ(frame->height, 720);
        EXPECT_EQ(frame->pitch, (1280 + 16) * 4);
        EXPECT_FALSE(surface.lock()) << "a second lock before the post";
        surface.post();
        surface.post();
        EXPECT_EQ(window.posts, 1);

        ASSERT_TRUE(surface.lock());
        surface.post();
        window.width = 720;  // the host's surface turned
        window.height = 1280;
        frame = surface.lock();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width, 720);
        surface.post();
        EXPECT_EQ(window.geometries, (std::vector<std::vector<int>>{{1280, 720, WINDOW_FORMAT_RGBA_8888},
                                                                    {720, 1280, WINDOW_FORMAT_RGBA_8888}}));
        ASSERT_TRUE(surface.lock());  // left locked: the surface posts it as it goes
    }
    EXPECT_FALSE(window.locked);
    EXPECT_EQ(window.references, 0);
}

TEST(PhoneSurface, AWindowWithoutSizeOrWithAnotherFormatGivesNoFrame) {
    ANativeWindow empty = windowOf(0, 0);
    EXPECT_FALSE(NativeWindowSurface(&empty).lock());
    EXPECT_EQ(empty.locks, 0);

    ANativeWindow rgb565 = windowOf(64, 32, WINDOW_FORMAT_RGB_565);
    NativeWindowSurface surface(&rgb565);
    EXPECT_FALSE(surface.lock());
    EXPECT_FALSE(rgb565.locked) << "the refused buffer is given back";
}

}  // namespace
