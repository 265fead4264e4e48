// The native entry point: the platform side calls it once, with its native environment
// handle, before the engine starts. It writes one debug line under the tag "main" and
// creates the one GameApplication, which registers itself with the engine.
#pragma once

#include <string>

extern "C" void tidyhouseNativeInit(void* nativeEnvironment);

// The first scene the application runs instead of the main menu (empty: the main menu).
// Desktop only: set before the entry point is called.
void setFirstSceneName(std::string name);
