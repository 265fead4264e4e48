// The native side of the Java test host's HostCallLog: what the host methods were called
// with, and the switches that decide how they answer.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

class HostCallLog {
public:
    // The HostCallLog class on the VM's class path.
    explicit HostCallLog(JNIEnv* env);
    // The given HostCallLog class (one an app's own class loader loaded).
    HostCallLog(JNIEnv* env, jclass logClass);
    ~HostCallLog();
    HostCallLog(const HostCallLog&) = delete;
    HostCallLog& operator=(const HostCallLog&) = delete;

    // False without a VM or when the test host is not on its class path; nothing else may be called then.
    bool found() const { return class_ != nullptr; }

    // "NAME" or "NAME ARGUMENT" for each call since the last reset, oldest first.
    std::vector<std::string> calls() const;
    void setInterstitialClosed(bool closed) const;
    void setFailingMethod(const std::string& name, bool undescribable = false) const;
    void reset() const;

private:
    jmethodID staticMethod(const char* name, const char* signature) const;
    // Reports and clears an exception the test host threw.
    void expectNoException(const char* what) const;

    JNIEnv* env_;
    jclass class_ = nullptr;
};
