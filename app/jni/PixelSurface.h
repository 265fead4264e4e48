// A surface the phone's host hands the game to draw on: locked for a frame, the frame
// drawn into its pixels (R, G, B, A bytes), then posted to the screen.
#pragma once

#include <optional>

struct PixelBuffer {
    void* pixels;
    int width;
    int height;
    int pitch;  // bytes a row
};

class PixelSurface {
public:
    virtual ~PixelSurface() = default;

    // The pixels to draw this frame into; nothing when the surface cannot be drawn on now.
    virtual std::optional<PixelBuffer> lock() = 0;
    // Shows the frame drawn since lock().
    virtual void post() = 0;
};
