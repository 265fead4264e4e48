// An X display for the benchmarks that launch the game in a real window: a virtual X server
// (Xvfb) started on first use and ended with this process, so that every machine measures
// the same screen, or else the display this process was started on.
#pragma once

#include <string>

namespace bench {

// The display's name for DISPLAY (":3"), or empty when there is neither Xvfb nor a display.
const std::string& xDisplay();

}  // namespace bench
