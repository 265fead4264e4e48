// A surface that a Java host without Android's (a desktop VM, the tests) hands over: any
// object with the methods
//   java.nio.ByteBuffer pixels()   a direct buffer of width × height R, G, B, A bytes
//   int width(), int height()
//   void posted()                  a frame is complete in the buffer
// The methods are looked up on the host's thread; the game thread calls posted() after
// each frame, through the VM it is attached to.
#pragma once

#include "app/jni/PixelSurface.h"

#include <jni.h>

#include <memory>

class JavaBufferSurface final : public PixelSurface {
public:
    // Null, after one error line, when `surface` lacks a method or its buffer is too small.
    static std::unique_ptr<JavaBufferSurface> from(JNIEnv* env, jobject surface);
    ~JavaBufferSurface() override;
    JavaBufferSurface(const JavaBufferSurface&) = delete;
    JavaBufferSurface& operator=(const JavaBufferSurface&) = delete;

    std::optional<PixelBuffer> lock() override { return buffer_; }
    void post() override;

private:
    JavaBufferSurface(JavaVM* vm, jobject surface, jmethodID posted, PixelBuffer buffer);

    JavaVM* vm_;
    jobject surface_;  // global: keeps the buffer alive
    jmethodID posted_;
    PixelBuffer buffer_;
};
