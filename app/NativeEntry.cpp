/*
 * Creates the game's single application and, where no phone library does so, launches it too. The
 * first scene's name and the host factory wait in function-local statics, so both must be set
 * before tidyhouseNativeInit reads them.
 */
#include "app/NativeEntry.h"

#include "app/GameApplication.h"
#include "app/PlatformLog.h"
#include "engine/runtime/Application.h"
#include "scenes/SceneRegistry.h"

namespace {
std::string& firstSceneName() {
    static std::string name;
    return name;
}

HostFromEnvironment& hostFromEnvironment() {
    static HostFromEnvironment makeHost = nullptr;
    return makeHost;
}
}  // namespace

void setFirstSceneName(std::string name) { firstSceneName() = std::move(name); }

void setHostFromEnvironment(HostFromEnvironment makeHost) { hostFromEnvironment() = makeHost; }

extern "C" void tidyhouseNativeInit(void* nativeEnvironment) {
    platformLog(LogPriority::Debug, "main", "tidyhouseNativeInit");
    if (nativeEnvironment && hostFromEnvironment()) setHostBridge(hostFromEnvironment()(nativeEnvironment));
    GameApplication::FirstScene first;
    // The lambda holds its own copy of the name, so a later setFirstSceneName doesn't change the
    // application already made.
    if (!firstSceneName().empty()) first = [name = firstSceneName()] { return createSceneByName(name); };
    // Lives for the whole run; it is the engine's shared application.
    static GameApplication application(std::move(first));
}

void launchApplication(const std::string& firstScene, engine::ResolutionPolicy fit) {
    setFirstSceneName(firstScene);
    tidyhouseNativeInit(nullptr);
    engine::Application* app = engine::Application::getInstance();
    // Must come before applicationDidFinishLaunching, which passes the policy to the view.
    if (auto* game = dynamic_cast<GameApplication*>(app)) game->setDesignFit(fit);
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}
