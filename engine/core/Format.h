// Numbers as the trace and the dump print them: up to two decimals, no trailing zeros;
// texts as the trace and the log print them: one line each.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string formatNumber(double value);

// Control characters written as \n, \r, \t or \xNN, so that a text taken from outside
// (a file name, a path) can never start a line of its own or steer a terminal. The C1
// controls count too: U+0080 to U+009F written as \u0080 to \u009f, and a lone byte from
// 0x80 to 0x9f outside any UTF-8 character as \xNN. Escaping twice changes nothing.
std::string escapeControlCharacters(std::string_view text);

// Outside input echoed in a message: quoted whole when short, else its first
// `kEchoedInputBytes` bytes (whole characters) and its length: 'abc...' (8388608 bytes).
inline constexpr size_t kEchoedInputBytes = 40;
std::string echoedInput(std::string_view text);

}  // namespace engine
