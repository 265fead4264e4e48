/*
 * Wraps a Java object with a direct pixel buffer as a surface the game can draw on. from() calls
 * the object's methods once, checks the answers and keeps the buffer's address, so a frame can be
 * drawn without a JNI call. Each post() then calls back into Java. Both post() and the destructor
 * ask the VM for the calling thread's JNIEnv, because a JNIEnv belongs to one thread.
 */
#include "app/jni/JavaBufferSurface.h"

#include "engine/core/Log.h"

namespace {

// The int a method of `surface` answers; -1 when it threw.
jint intOf(JNIEnv* env, jobject surface, jclass type, const char* name) {
    const jmethodID method = env->GetMethodID(type, name, "()I");
    if (!method) return -1;
    const jint value = env->CallIntMethod(surface, method);
    return env->ExceptionCheck() ? -1 : value;
}

}  // namespace

std::unique_ptr<JavaBufferSurface> JavaBufferSurface::from(JNIEnv* env, jobject surface) {
    JavaVM* vm = nullptr;
    if (!surface || env->GetJavaVM(&vm) != JNI_OK) return nullptr;
    jclass type = env->GetObjectClass(surface);
    const jint width = intOf(env, surface, type, "width");
    const jint height = intOf(env, surface, type, "height");
    const jmethodID pixels =
        env->ExceptionCheck() ? nullptr : env->GetMethodID(type, "pixels", "()Ljava/nio/ByteBuffer;");
    jobject buffer = pixels ? env->CallObjectMethod(surface, pixels) : nullptr;
    // An exception from pixels() leaves this null, so the check below refuses the surface.
    const jmethodID posted = env->ExceptionCheck() ? nullptr : env->GetMethodID(type, "posted", "()V");
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    void* bits = buffer ? env->GetDirectBufferAddress(buffer) : nullptr;
    const jlong capacity = buffer ? env->GetDirectBufferCapacity(buffer) : -1;
    if (buffer) env->DeleteLocalRef(buffer);
    // The size is computed in 64 bits: 40000 x 20000 x 4 is 3.2 billion bytes, more than an int
    // holds. Without a buffer the capacity is -1.
    if (!posted || !bits || width <= 0 || height <= 0 || capacity < jlong{width} * height * 4) {
        engine::logError("setSurface: not a surface with a direct buffer of width x height RGBA pixels");
        return nullptr;
    }
    // The host's local reference ends with the native call, so a global one is kept.
    return std::unique_ptr<JavaBufferSurface>(
        new JavaBufferSurface(vm, env->NewGlobalRef(surface), posted, {bits, width, height, width * 4}));
}

JavaBufferSurface::JavaBufferSurface(JavaVM* vm, jobject surface, jmethodID posted, PixelBuffer buffer)
    : vm_(vm), surface_(surface), posted_(posted), buffer_(buffer) {}

JavaBufferSurface::~JavaBufferSurface() {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) env->DeleteGlobalRef(surface_);
}

void JavaBufferSurface::post() {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    env->CallVoidMethod(surface_, posted_);
    // Further JNI calls are not allowed while an exception is pending, so it is printed and
    // dropped.
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
}
