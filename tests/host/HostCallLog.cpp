/*
 * Drives a Java class's static methods through JNI, so that native tests can read the calls it
 * recorded and set how it answers. The constructors keep the class as a global reference, and
 * later calls look their method up by name and signature. After a lookup or a call, a Java
 * exception is turned into a test failure. The stored JNIEnv belongs to one thread, so the object
 * must be used and destroyed on that thread.
 */
#include "tests/host/HostCallLog.h"

#include <gtest/gtest.h>

HostCallLog::HostCallLog(JNIEnv* env) : env_(env) {
    if (!env_) return;
    jclass local = env_->FindClass("org/tidyhouse/app/HostCallLog");
    if (!local) {
        // A failed FindClass leaves an exception pending, and JNI allows hardly any call until it
        // is cleared.
        env_->ExceptionClear();
        ADD_FAILURE() << "the test host is not on the class path";
        return;
    }
    class_ = static_cast<jclass>(env_->NewGlobalRef(local));
    env_->DeleteLocalRef(local);
}

HostCallLog::HostCallLog(JNIEnv* env, jclass logClass) : env_(env) {
    if (env_ && logClass) class_ = static_cast<jclass>(env_->NewGlobalRef(logClass));
}

HostCallLog::~HostCallLog() {
    if (class_) env_->DeleteGlobalRef(class_);
}

jmethodID HostCallLog::staticMethod(const char* name, const char* signature) const {
    const jmethodID id = env_->GetStaticMethodID(class_, name, signature);
    expectNoException(name);
    return id;
}

void HostCallLog::expectNoException(const char* what) const {
    if (!env_->ExceptionCheck()) return;
    // ExceptionDescribe prints the exception and clears it as well, so JNI can be used again.
    env_->ExceptionDescribe();
    ADD_FAILURE() << "the test host's " << what << " threw";
}

std::vector<std::string> HostCallLog::calls() const {
    auto array =
        static_cast<jobjectArray>(env_->CallStaticObjectMethod(class_, staticMethod("calls", "()[Ljava/lang/String;")));
    expectNoException("calls");
    std::vector<std::string> calls;
    const jsize length = env_->GetArrayLength(array);
    for (jsize i = 0; i < length; ++i) {
        auto text = static_cast<jstring>(env_->GetObjectArrayElement(array, i));
        const char* chars = env_->GetStringUTFChars(text, nullptr);
        calls.emplace_back(chars);
        env_->ReleaseStringUTFChars(text, chars);
        // Deleted in each round, so that a long log does not fill the local reference frame.
        env_->DeleteLocalRef(text);
    }
    env_->DeleteLocalRef(array);
    return calls;
}

void HostCallLog::setInterstitialClosed(bool closed) const {
    env_->CallStaticVoidMethod(class_, staticMethod("setInterstitialClosed", "(Z)V"), closed ? JNI_TRUE : JNI_FALSE);
    expectNoException("setInterstitialClosed");
}

void HostCallLog::setFailingMethod(const std::string& name, bool undescribable) const {
    jstring text = env_->NewStringUTF(name.c_str());
    env_->CallStaticVoidMethod(class_, staticMethod("setFailingMethod", "(Ljava/lang/String;Z)V"), text,
                               undescribable ? JNI_TRUE : JNI_FALSE);
    expectNoException("setFailingMethod");
    env_->DeleteLocalRef(text);
}

void HostCallLog::reset() const {
    env_->CallStaticVoidMethod(class_, staticMethod("reset", "()V"));
    expectNoException("reset");
}
