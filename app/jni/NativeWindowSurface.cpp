/*
 * Draws through an ANativeWindow, one locked buffer at a time. lock() first matches the buffers to
 * the window's size, then locks one; post() shows it and clears locked_, which must be false
 * before lock() hands out another.
 */
#include "app/jni/NativeWindowSurface.h"

#include "engine/core/Log.h"

NativeWindowSurface::~NativeWindowSurface() {
    if (locked_) ANativeWindow_unlockAndPost(window_);
    ANativeWindow_release(window_);
}

bool NativeWindowSurface::fitBuffers() {
    const int width = ANativeWindow_getWidth(window_);
    const int height = ANativeWindow_getHeight(window_);
    if (width <= 0 || height <= 0) return false;
    if (width == width_ && height == height_) return true;
    if (ANativeWindow_setBuffersGeometry(window_, width, height, WINDOW_FORMAT_RGBA_8888) != 0) {
        engine::logError("the surface refused %d x %d RGBA pixels", width, height);
        return false;
    }
    // Kept only after success, so a refused size is tried again at the next lock().
    width_ = width;
    height_ = height;
    return true;
}

std::optional<PixelBuffer> NativeWindowSurface::lock() {
    if (locked_ || !fitBuffers()) return std::nullopt;
    ANativeWindow_Buffer buffer{};
    if (ANativeWindow_lock(window_, &buffer, nullptr) != 0) return std::nullopt;
    // Set before the format check, since post() does nothing while it is false.
    locked_ = true;
    if (buffer.format != WINDOW_FORMAT_RGBA_8888 || !buffer.bits || buffer.stride < buffer.width) {
        // Drawn as it is, the frame would be garbage: it is posted unchanged instead.
        if (!reportedFormat_) engine::logError("the surface gave buffers of format %d, not RGBA", buffer.format);
        reportedFormat_ = true;
        post();
        return std::nullopt;
    }
    // stride counts pixels and may exceed the width: 1088 for a width of 1080 gives a pitch of
    // 4352 bytes.
    return PixelBuffer{buffer.bits, buffer.width, buffer.height, buffer.stride * 4};
}

void NativeWindowSurface::post() {
    if (!locked_) return;
    ANativeWindow_unlockAndPost(window_);
    locked_ = false;
}
