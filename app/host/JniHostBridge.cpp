#include "app/host/JniHostBridge.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

// Owns a JNI local reference for the length of one call.
template <typename Ref>
class LocalRef {
public:
    LocalRef(JNIEnv* env, Ref ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    Ref get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    Ref ref_;
};

// The throwable's toString(), or a placeholder when even that fails. Expects no exception
// pending and leaves none.
std::string describe(JNIEnv* env, jthrowable error) {
    constexpr const char* kUndescribable = "(undescribable exception)";
    LocalRef<jclass> throwableClass(env, env->GetObjectClass(error));
    const jmethodID toString = env->GetMethodID(throwableClass.get(), "toString", "()Ljava/lang/String;");
    if (env->ExceptionCheck() || !toString) {
        env->ExceptionClear();
        return kUndescribable;
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(error, toString)));
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return kUndescribable;
    }
    const char* chars = env->GetStringUTFChars(text.get(), nullptr);
    if (!chars) {
        env->ExceptionClear();
        return kUndescribable;
    }
    std::string description(chars);
    env->ReleaseStringUTFChars(text.get(), chars);
    return description;
}

// Clears a pending exception, logging it under `context`; true when there was one.
bool clearException(JNIEnv* env, std::string_view context) {
    if (!env->ExceptionCheck()) return false;
    LocalRef<jthrowable> error(env, env->ExceptionOccurred());
    env->ExceptionClear();
    const std::string description = error ? describe(env, error.get()) : "(no exception object)";
    engine::logError("host %.*s: %s", static_cast<int>(context.size()), context.data(), description.c_str());
    return true;
}

// Clears the exception a failed lookup leaves pending, without logging: a host that lacks a
// class or method is skipped silently.
void clearLookupFailure(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

constexpr std::string_view kKeepSettings = "keepSettings";

// NewStringUTF takes modified UTF-8, which agrees with UTF-8 only on ASCII without NUL. Store
// and web links are percent-encoded ASCII, and so is the settings text (room class names), so
// anything else is refused rather than passed on.
bool isModifiedUtf8Safe(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte != 0 && byte < 0x80;
    });
}

}  // namespace

JniHostBridge::JniHostBridge(JNIEnv* env, const std::string& activityClass, const std::string& baseClass) {
    if (!env || env->GetJavaVM(&vm_) != JNI_OK) {
        vm_ = nullptr;
        return;
    }
    clearException(env, "exception pending before the host was looked up");
    activityClass_ = findClass(env, activityClass);
    baseClass_ = findClass(env, baseClass);
    resolveMethods(env);
}

JniHostBridge::~JniHostBridge() {
    // Without an attached thread (or once the VM is gone) the references go with the VM.
    JNIEnv* env = readyEnv();
    if (!env) return;
    if (activityClass_) env->DeleteGlobalRef(activityClass_);
    if (baseClass_) env->DeleteGlobalRef(baseClass_);
}

jclass JniHostBridge::findClass(JNIEnv* env, const std::string& classPath) {
    LocalRef<jclass> local(env, env->FindClass(classPath.c_str()));
    if (!local) {
        clearLookupFailure(env);
        return nullptr;
    }
    return static_cast<jclass>(env->NewGlobalRef(local.get()));
}

void JniHostBridge::resolveMethods(JNIEnv* env) {
    for (const HostMethodInfo& info : kHostMethods) {
        const jclass owner = info.method == HostMethod::OpenURL ? baseClass_ : activityClass_;
        if (!owner) continue;
        const std::string name(info.name);
        const std::string signature(info.signature);
        const jmethodID id = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
        if (!id) {
            clearLookupFailure(env);
            continue;
        }
        methods_[static_cast<size_t>(info.method)] = {owner, id};
    }
    if (!activityClass_) return;
    const jmethodID keep = env->GetStaticMethodID(activityClass_, kKeepSettings.data(), "(Ljava/lang/String;)V");
    keepSettings_ = {activityClass_, keep};
    if (!keepSettings_.id) clearLookupFailure(env);
}

std::optional<bool> JniHostBridge::isInterstialClosed() {
    jboolean closed = JNI_FALSE;
    const bool answered = callStatic(HostMethod::IsInterstialClosed, [&](JNIEnv* env, jclass cls, jmethodID id) {
        closed = env->CallStaticBooleanMethod(cls, id);
    });
    if (!answered) return std::nullopt;
    return closed == JNI_TRUE;
}

void JniHostBridge::openURL(const std::string& url) {
    if (!isModifiedUtf8Safe(url)) {
        engine::logError("host openURL: skipped a link that is not plain ASCII: %s", url.c_str());
        return;
    }
    const HostMethod method = HostMethod::OpenURL;
    callWithText(methods_[static_cast<size_t>(method)], hostMethodInfo(method).name, url);
}

std::string JniHostBridge::keepSettings(const std::string& text) {
    if (!isModifiedUtf8Safe(text)) return "the text is not plain ASCII";
    if (!keepSettings_.id) return {};
    return callWithText(keepSettings_, kKeepSettings, text) ? std::string() : "the host could not take it";
}

bool JniHostBridge::callWithText(const ResolvedMethod& method, std::string_view name, const std::string& text) {
    bool made = false;
    const bool answered = callStatic(method, name, [&](JNIEnv* env, jclass cls, jmethodID id) {
        LocalRef<jstring> argument(env, env->NewStringUTF(text.c_str()));
        if (clearException(env, name) || !argument) return;
        made = true;
        jvalue value;
        value.l = argument.get();
        env->CallStaticVoidMethodA(cls, id, &value);
    });
    return answered && made;
}

template <typename Invoke>
bool JniHostBridge::callStatic(const ResolvedMethod& resolved, std::string_view name, Invoke&& invoke) {
    if (!resolved.id) return false;
    JNIEnv* env = readyEnv();
    if (!env) return false;
    invoke(env, resolved.owner, resolved.id);
    return !clearException(env, name);
}

void JniHostBridge::callVoid(HostMethod method) {
    callStatic(method, [](JNIEnv* env, jclass cls, jmethodID id) { env->CallStaticVoidMethodA(cls, id, nullptr); });
}

JNIEnv* JniHostBridge::readyEnv() const {
    if (!vm_) return nullptr;
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    // A JNI call made with an exception pending is undefined; whoever left it, it goes now.
    clearException(static_cast<JNIEnv*>(env), "exception pending before the call");
    return static_cast<JNIEnv*>(env);
}
