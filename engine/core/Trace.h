// The trace: one line per thing the game did, each prefixed with the frame number.
//
//   F scene NAME | F transition KIND SECONDS NAME | F host METHOD [ARG]
//   F sound PATH | F music PATH loop|once | F log TEXT | F error TEXT
//
// Off unless a writer is installed (the headless runtime with --trace, or a test).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::trace {

using Writer = std::function<void(std::string_view line)>;

// Installs the writer (an empty one turns tracing off); returns the previous one.
Writer setWriter(Writer writer);
bool enabled();

// The frame number that prefixes every line; the director sets it at each frame start.
void setFrame(uint64_t frame);
uint64_t frame();

// Writes "F kind" or "F kind text".
void event(std::string_view kind, std::string_view text = {});

}  // namespace engine::trace
