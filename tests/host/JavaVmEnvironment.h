// The one Java VM of the jni_tests process, running the Java test host. The invocation API
// allows a single VM per process, so it is made before the first test and destroyed after
// the last. The VM runs with -Xcheck:jni, and what it prints is kept so that a test can
// fail on the JNI misuse it reports.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

class JavaVmEnvironment final : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static JavaVM* vm();
    // The environment of the calling thread, which must be the one that made the VM.
    static JNIEnv* env();
    // What the VM printed since the last call; it goes to stderr as well unless told not to.
    static std::string takeVmOutput();
    // Whether what the VM prints goes to stderr too (it does from the start).
    static void forwardVmOutput(bool forward);
};
