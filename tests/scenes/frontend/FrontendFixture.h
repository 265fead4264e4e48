// Helpers shared by the front-end scene tests: frames of trace events, the host's
// calls by method, and typed access to members by name.
#pragma once

#include "support/SceneFixture.h"

#include <optional>
#include <string>
#include <vector>

class FrontendFixture : public SceneFixture {
protected:
    // The frame of the first trace line with this event, if any.
    std::optional<uint64_t> frameOf(const std::string& event) const {
        for (const std::string& line : trace_) {
            const size_t blank = line.find(' ');
            if (line.substr(blank + 1) == event) return std::stoull(line.substr(0, blank));
        }
        return std::nullopt;
    }

    // The arguments of every call of one host method, in call order.
    std::vector<std::string> hostArguments(HostMethod method) const {
        std::vector<std::string> arguments;
        for (const RecordingHostBridge::Call& call : host->calls())
            if (call.method == method) arguments.push_back(call.argument);
        return arguments;
    }

    template <class T = engine::Node>
    T* member(const std::string& name) const {
        auto* found = dynamic_cast<T*>(node(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    uint64_t frame() { return director().getFrame(); }
};
