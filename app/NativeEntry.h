// The native entry point: the platform side calls it once, with its native environment
// handle, before the engine starts. It writes one debug line under the tag "main", installs
// the host bridge made from the handle (when a phone library has said how), and creates the
// one GameApplication, which registers itself with the engine.
#pragma once

#include "engine/runtime/View.h"
#include "host/HostBridge.h"

#include <memory>
#include <string>

extern "C" void tidyhouseNativeInit(void* nativeEnvironment);

// Makes the host bridge from the entry point's environment handle, on the caller's thread.
// The phone library sets one when the VM loads it; without one (the desktop, which passes
// no handle) the bridge already installed stays.
using HostFromEnvironment = std::unique_ptr<HostBridge> (*)(void* nativeEnvironment);
void setHostFromEnvironment(HostFromEnvironment makeHost);

// The first scene the application runs instead of the main menu (empty: the main menu).
// Desktop only: set before the entry point is called.
void setFirstSceneName(std::string name);

// Start-up as the platform side does it where no phone library is loaded (a window, a page,
// a headless run): the entry point without a handle, then the application's launch, which
// runs `firstScene` (empty: the main menu) under the `fit` policy.
void launchApplication(const std::string& firstScene,
                       engine::ResolutionPolicy fit = engine::ResolutionPolicy::ExactFit);
