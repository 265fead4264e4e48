/*
 * Keeps the one bridge in a function-local static, made on first use, so no start-up order
 * matters.
 */
#include "host/HostBridge.h"

#include "host/RecordingHostBridge.h"

namespace {
std::unique_ptr<HostBridge>& current() {
    static std::unique_ptr<HostBridge> bridge = std::make_unique<RecordingHostBridge>();
    return bridge;
}
}  // namespace

HostBridge& hostBridge() { return *current(); }

// Null puts a fresh recording bridge in place, so hostBridge() can dereference without a check.
// The old bridge is destroyed here, and references to it with it.
void setHostBridge(std::unique_ptr<HostBridge> bridge) {
    current() = bridge ? std::move(bridge) : std::make_unique<RecordingHostBridge>();
}
