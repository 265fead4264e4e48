// The NDK's surface calls that the phone glue makes. On Android they come from the NDK;
// elsewhere this declares the same few functions with the NDK's own names, types and
// values, so the glue compiles here and its logic runs against a fake surface in tests.
#pragma once

#if defined(__ANDROID__)
#include <android/native_window.h>
#include <android/native_window_jni.h>
#else
#include <jni.h>

#include <cstdint>

extern "C" {

struct ANativeWindow;

struct ARect {
    int32_t left, top, right, bottom;
};

struct ANativeWindow_Buffer {
    int32_t width;
    int32_t height;
    int32_t stride;  // pixels a row
    int32_t format;
    void* bits;
    uint32_t reserved[6];
};

enum { WINDOW_FORMAT_RGBA_8888 = 1, WINDOW_FORMAT_RGBX_8888 = 2, WINDOW_FORMAT_RGB_565 = 4 };

void ANativeWindow_acquire(ANativeWindow* window);
void ANativeWindow_release(ANativeWindow* window);
int32_t ANativeWindow_getWidth(ANativeWindow* window);
int32_t ANativeWindow_getHeight(ANativeWindow* window);
int32_t ANativeWindow_setBuffersGeometry(ANativeWindow* window, int32_t width, int32_t height, int32_t format);
int32_t ANativeWindow_lock(ANativeWindow* window, ANativeWindow_Buffer* outBuffer, ARect* inOutDirtyBounds);
int32_t ANativeWindow_unlockAndPost(ANativeWindow* window);
ANativeWindow* ANativeWindow_fromSurface(JNIEnv* env, jobject surface);
}
#endif
