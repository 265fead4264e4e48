// An Android surface as the NDK's ANativeWindow: its buffers are set to the window's own
// size in RGBA_8888 and set again when the window's size changes (the host's surface was
// resized); a frame locks the next buffer, is drawn into it and is posted.
#pragma once

#include "app/jni/PixelSurface.h"
#include "app/jni/ndk/NativeWindow.h"

class NativeWindowSurface final : public PixelSurface {
public:
    // Takes over one reference to `window` (as ANativeWindow_fromSurface gives it).
    explicit NativeWindowSurface(ANativeWindow* window) : window_(window) {}
    ~NativeWindowSurface() override;
    NativeWindowSurface(const NativeWindowSurface&) = delete;
    NativeWindowSurface& operator=(const NativeWindowSurface&) = delete;

    std::optional<PixelBuffer> lock() override;
    void post() override;

private:
    // Sets the buffers' geometry when the window's size is new; false when it cannot.
    bool fitBuffers();

    ANativeWindow* window_;
    int width_ = 0;
    int height_ = 0;
    bool locked_ = false;
    bool reportedFormat_ = false;
};
