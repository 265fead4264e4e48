#include "app/host/web/BrowserPlatform.h"

#include "engine/core/Log.h"

#include <emscripten.h>

namespace web {
namespace {

// The new tab gets no handle back to the game's page; a blocked pop-up answers 0.
// The body is JavaScript, not C++.
// clang-format off
EM_JS(int, openInNewTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

bool BrowserPlatform::openURL(const std::string& url) {
    if (!openInNewTab(url.c_str())) {
        engine::logError("cannot open \"%s\": the browser blocked the new tab", url.c_str());
        return false;
    }
    return true;
}

}  // namespace web
