#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

namespace engine::browser {
namespace {

// The audio context is the one SDL's audio opens; it may not exist yet at the first
// gesture, so the listeners stay until a gesture finds it running.
// The body is JavaScript, not C++.
// clang-format off
EM_JS(void, addAudioUnlockListeners, (), {
    const events = ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown'];
    const unlock = () => {
        const context = Module['SDL2'] && Module['SDL2'].audioContext;
        if (!context) return;
        const done = () => events.forEach((name) => window.removeEventListener(name, unlock, true));
        if (context.state === 'running') {
            done();
            return;
        }
        context.resume().then(() => {
            if (context.state === 'running') done();
        });
    };
    events.forEach((name) => window.addEventListener(name, unlock, true));
});
// clang-format on

// The body is JavaScript, not C++.
// clang-format off
EM_JS(void, switchFullscreen, (), {
    if (document.fullscreenElement) {
        document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(() => {});
    }
});
// clang-format on

}  // namespace

double nowSeconds() { return emscripten_get_now() / 1000.0; }

void installAudioUnlock() { addAudioUnlockListeners(); }

void toggleFullscreen() { switchFullscreen(); }

}  // namespace engine::browser
