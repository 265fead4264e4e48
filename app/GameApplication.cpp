/*
 * Prepares the view and the frame rate at launch and hands the first scene to the director, which
 * owns the run from there. The background and foreground calls stop and restart its animation.
 */
#include "app/GameApplication.h"

#include "engine/assets/PackManifest.h"
#include "engine/runtime/Director.h"
#include "scenes/SceneRegistry.h"

using namespace engine;

void GameApplication::initGLContextAttrs() {
    // red, green, blue, alpha, depth, stencil
    View::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool GameApplication::applicationDidFinishLaunching() {
    PackManifest::loadAndCheck();
    Director* director = Director::getInstance();
    View* view = director->getOpenGLView();
    // A view already in place is kept. If none can be made either, the design size and bar colour
    // are skipped and the scene is still run.
    if (!view) {
        director->setOpenGLView(View::create(kViewName));
        view = director->getOpenGLView();
    }
    director->setAnimationInterval(1.0f / 60);
    if (view) {
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, fit_);
        view->setBarColor(kBarColor);
    }
    director->runWithScene(firstScene_ ? firstScene_() : createSceneByName(kMainMenu));
    return true;
}

void GameApplication::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

void GameApplication::returnToMainMenu() {
    Director* director = Director::getInstance();
    const Scene* running = director->getRunningScene();
    // The menu is recognised by a child named kMainMenu in the running scene; without this check a
    // call from the menu would rebuild it.
    if (running && running->getChildByName(kMainMenu)) return;
    director->replaceScene(createSceneByName(kMainMenu));
}
