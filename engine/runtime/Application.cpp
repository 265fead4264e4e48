/*
 * Keeps one pointer to the latest Application built, which getInstance returns: null before any
 * exists or once that one is destroyed.
 */
#include "engine/runtime/Application.h"

namespace engine {
namespace {
Application* sharedApplication = nullptr;
}

Application::Application() { sharedApplication = this; }

Application::~Application() {
    if (sharedApplication == this) sharedApplication = nullptr;
}

Application* Application::getInstance() { return sharedApplication; }

}  // namespace engine
