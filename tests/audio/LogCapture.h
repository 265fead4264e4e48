// Collects the engine log lines written while it lives.
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

// Installs itself as the log sink and puts the earlier sink back when destroyed, so nested
// captures must end in reverse order.
class LogCapture {
public:
    struct Line {
        engine::LogKind kind;
        std::string text;
    };

    LogCapture()
        : previous_(engine::setLogSink([this](engine::LogKind kind, std::string_view text) {
              // A string_view does not own its characters, so the text is copied.
              lines_.push_back({kind, std::string(text)});
          })) {}
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    // The installed sink holds this object's address, which a copy would not share.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    size_t count(engine::LogKind kind) const {
        return static_cast<size_t>(
            std::count_if(lines_.begin(), lines_.end(), [kind](const Line& line) { return line.kind == kind; }));
    }

private:
    // Declared before previous_, so it exists when the sink is installed.
    std::vector<Line> lines_;
    engine::LogSink previous_;
};
