// The engine log and the error channel.
//
// log() writes one printf-style line, exactly as formatted. logError() reports an
// asset or runtime problem that the game survives. Where the lines go is decided by
// the runtime through setLogSink(): stderr in the window build, the trace when tracing.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error };

using LogSink = std::function<void(LogKind, std::string_view)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink and returns the previous one; an empty sink restores the default (stderr).
LogSink setLogSink(LogSink sink);

}  // namespace engine
