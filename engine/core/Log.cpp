/*
 * Formats printf-style messages, escapes them into one line and hands them to a single replaceable
 * sink shared by the whole program. The three public functions differ only in the kind they pass
 * on.
 */
#include "engine/core/Log.h"

#include "engine/core/Format.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

void writeToStderr(LogKind kind, std::string_view text) {
    const char* prefix = kind == LogKind::Error ? "error: " : kind == LogKind::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

// Built on first use, so a line logged during static initialization still finds a sink.
LogSink& currentSink() {
    static LogSink sink = writeToStderr;
    return sink;
}

void emit(LogKind kind, const char* format, va_list args) {
    va_list copy;
    // Measuring uses up a va_list, so the first pass runs on a copy and the second on the
    // original.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length is a formatting error, and the message is dropped.
    if (length < 0) return;
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    // One line written is one line read, whatever a formatted path holds.
    currentSink()(kind, escapeControlCharacters(text));
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogKind::Info, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogKind::Warning, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogKind::Error, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink sink) {
    // The moved-from sink must be assigned again before anything logs.
    LogSink previous = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : LogSink(writeToStderr);
    return previous;
}

}  // namespace engine
