/*
 * Wires audio, host, input aid and settings together before launching the application, and takes
 * them down again in the destructor. Each step relies on the ones before it, so the order must be
 * kept.
 */
#include "app/GameSession.h"

#include "app/InputAidSetup.h"
#include "app/NativeEntry.h"
#include "app/host/DesktopHostBridge.h"
#include "app/settings/GameSettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"

using namespace engine;

GameSession::GameSession(Start start) {
    AudioEngine::instance().setBackend(std::move(start.audio));
    if (start.host) {
        setHostBridge(std::move(start.host));
        ownsHost_ = true;
    }
    // A host that draws over the game (dialogues, ads) is the director's overlay.
    Director* director = Director::getInstance();
    // A host that is no Overlay gives null here and is simply not drawn.
    if (auto* overlay = dynamic_cast<Overlay*>(&hostBridge())) director->addOverlay(overlay, OverlayOrder::Dialogues);
    if (auto* desktop = dynamic_cast<DesktopHostBridge*>(&hostBridge()))
        director->addOverlay(&desktop->parentsButton(), OverlayOrder::Controls);
    installInputAid(InputMode::Direct);
    // Set before the settings are installed, so that a mode they apply through the hook reaches
    // the aid.
    setInputModeHook([](InputMode mode) { gameInputAid().setMode(mode); });
    installSettings(std::move(start.settings));
    // Comes after the stored settings, so the mode given for this run wins over them.
    if (start.input) gameInputAid().setMode(*start.input);
    if (start.entryPointCalled) {
        Application* app = Application::getInstance();
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
    } else {
        launchApplication(start.firstScene, start.fit);
    }
    running_ = Director::getInstance()->getRunningScene() != nullptr;
}

GameSession::~GameSession() {
    // The scenes, then the host's drawings: both may hold textures of the platform's renderer.
    Director::getInstance()->reset();
    setInputModeHook(nullptr);
    // A host that the entry point installed is left in place; only one handed in through Start is
    // removed.
    if (ownsHost_) setHostBridge(nullptr);
    AudioEngine::instance().setBackend(nullptr);
}
