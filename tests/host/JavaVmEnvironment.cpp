#include "tests/host/JavaVmEnvironment.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

JavaVM* theVm = nullptr;
std::mutex outputMutex;
std::string vmOutput;
bool forwarding = true;

// The VM's own printing, -Xcheck:jni's reports among it, comes through here.
jint JNICALL keepVmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    std::array<char, 4096> buffer{};
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): va_copy above initialises it
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (length > 0) {
        const std::lock_guard lock(outputMutex);
        vmOutput.append(buffer.data());
        if (!forwarding) return length;
    }
    return std::vfprintf(stream, format, args);
}

}  // namespace

void JavaVmEnvironment::SetUp() {
    std::array<JavaVMOption, 4> options{{
        {const_cast<char*>("-Djava.class.path=" TIDY_TEST_CLASS_PATH), nullptr},
        // Misuse of JNI, such as a call made while an exception is pending, is reported.
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The VM leaves SIGINT, SIGTERM and SIGQUIT to the test runner.
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepVmOutput)},
    }};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JNIEnv* env = nullptr;
    const jint result = JNI_CreateJavaVM(&theVm, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) {
        theVm = nullptr;
        FAIL() << "JNI_CreateJavaVM failed with " << result;
    }
}

void JavaVmEnvironment::TearDown() {
    if (theVm) theVm->DestroyJavaVM();
    theVm = nullptr;
}

JavaVM* JavaVmEnvironment::vm() { return theVm; }

JNIEnv* JavaVmEnvironment::env() {
    void* env = nullptr;
    if (!theVm || theVm->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

void JavaVmEnvironment::forwardVmOutput(bool forward) {
    const std::lock_guard lock(outputMutex);
    forwarding = forward;
}

std::string JavaVmEnvironment::takeVmOutput() {
    const std::lock_guard lock(outputMutex);
    return std::exchange(vmOutput, {});
}
