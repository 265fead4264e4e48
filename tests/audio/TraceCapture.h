// Collects the trace lines written while it lives.
#pragma once

#include "engine/core/Trace.h"

#include <string>
#include <vector>

class TraceCapture {
public:
    // The installed writer holds this object's address, so copying is deleted. Nested captures
    // must end in reverse order, since each puts back the writer it replaced.
    TraceCapture()
        : previous_(engine::trace::setWriter([this](std::string_view line) { lines_.emplace_back(line); })) {}
    ~TraceCapture() { engine::trace::setWriter(std::move(previous_)); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    // Declared before previous_, whose initialiser installs the writer that fills it.
    std::vector<std::string> lines_;
    engine::trace::Writer previous_;
};
