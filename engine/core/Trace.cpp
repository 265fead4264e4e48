/*
 * Builds one escaped line per event and hands it to the installed writer, with the writer and the
 * frame number kept in one shared state. The frame number stays when the writer is replaced.
 */
#include "engine/core/Trace.h"

#include "engine/core/Format.h"

namespace engine::trace {
namespace {

struct State {
    Writer writer;
    uint64_t frame = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

Writer setWriter(Writer writer) {
    Writer previous = std::move(state().writer);
    state().writer = std::move(writer);
    return previous;
}

bool enabled() { return static_cast<bool>(state().writer); }

void setFrame(uint64_t frame) { state().frame = frame; }
uint64_t frame() { return state().frame; }

void event(std::string_view kind, std::string_view text) {
    // With tracing off, an event costs no formatting.
    if (!state().writer) return;
    std::string line = std::to_string(state().frame);
    line += ' ';
    line += escapeControlCharacters(kind);
    if (!text.empty()) {
        line += ' ';
        line += escapeControlCharacters(text);
    }
    // The line has no newline and lives only for this call.
    state().writer(line);
}

}  // namespace engine::trace
