#include "app/web/LocalStorageSettings.h"

#include <emscripten.h>

namespace {

// The body is JavaScript, not C++.
// clang-format off
EM_JS(int, writeLocalSettings, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

// The page answers with a mark first: "+" and the text, "0" when nothing is stored, "!"
// and the reason when the storage cannot be read.
StoredSettings LocalStorageSettings::load() {
    const std::string script = std::string("(function() { try { const t = localStorage.getItem('") + kKey +
                               "'); return t === null ? '0' : '+' + t; } catch (e) { return '!' + e; } })()";
    const char* answer = emscripten_run_script_string(script.c_str());
    const std::string marked = answer ? answer : "0";
    if (marked.starts_with('+')) return {marked.substr(1), {}};
    if (marked.starts_with('!')) return {std::nullopt, marked.substr(1)};
    return {};
}

std::string LocalStorageSettings::save(const std::string& text) {
    return writeLocalSettings(kKey, text.c_str()) ? std::string() : "the browser keeps no local storage";
}
