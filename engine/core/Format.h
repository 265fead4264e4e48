// Numbers as the trace and the dump print them: up to two decimals, no trailing zeros.
#pragma once

#include <string>

namespace engine {

std::string formatNumber(double value);

}  // namespace engine
