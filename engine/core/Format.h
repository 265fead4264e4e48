// Numbers as the trace and the dump print them: up to two decimals, no trailing zeros;
// texts as the trace and the log print them: one line each.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string formatNumber(double value);

// Control characters written as \n, \r, \t or \xNN, so that a text taken from outside
// (a file name, a path) can never start a line of its own. Escaping twice changes nothing.
std::string escapeControlCharacters(std::string_view text);

}  // namespace engine
