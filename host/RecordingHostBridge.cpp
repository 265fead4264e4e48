/*
 * Passes host calls through record(), which drops a method marked missing and otherwise adds the
 * call to the list and to the trace.
 */
#include "host/RecordingHostBridge.h"

#include "engine/core/Trace.h"

#include <algorithm>

std::optional<bool> RecordingHostBridge::isInterstialClosed() {
    // A missing method gives nullopt, which the caller can tell from an answer of false.
    if (!record(HostMethod::IsInterstialClosed)) return std::nullopt;
    return interstitialClosed_;
}

size_t RecordingHostBridge::count(HostMethod method) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [method](const Call& c) { return c.method == method; }));
}

bool RecordingHostBridge::record(HostMethod method, const std::string& argument) {
    if (missing_.count(method)) return false;
    calls_.push_back({method, argument});
    std::string text(hostMethodInfo(method).name);
    if (!argument.empty()) text += " " + argument;
    engine::trace::event("host", text);
    return true;
}
