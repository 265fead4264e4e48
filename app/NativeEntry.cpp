#include "app/NativeEntry.h"

#include "app/GameApplication.h"
#include "scenes/SceneRegistry.h"

#include <cstdio>

namespace {
std::string& firstSceneName() {
    static std::string name;
    return name;
}

// The platform log: a priority letter and a tag, as a phone's system log shows them.
void platformDebugLog(const char* tag, const char* text) { std::fprintf(stderr, "D/%s: %s\n", tag, text); }
}  // namespace

void setFirstSceneName(std::string name) { firstSceneName() = std::move(name); }

extern "C" void tidyhouseNativeInit(void* /*nativeEnvironment*/) {
    platformDebugLog("main", "tidyhouseNativeInit");
    GameApplication::FirstScene first;
    if (!firstSceneName().empty()) first = [name = firstSceneName()] { return createSceneByName(name); };
    // Lives for the whole run; it is the engine's shared application.
    static GameApplication application(std::move(first));
}
