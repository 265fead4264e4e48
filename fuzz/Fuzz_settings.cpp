// Any bytes as a settings file: what is read, written back, reads again the same and whole.
#include "host/PlayerSettings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto isRoom = [](std::string_view name) { return name == "Garden" || name == "HangingScene"; };
    const SettingsReading first = readSettings({reinterpret_cast<const char*>(data), size}, isRoom);
    const SettingsReading again = readSettings(writeSettings(first.settings), isRoom);
    if (!(again.settings == first.settings) || !again.problems.empty()) std::abort();
    return 0;
}
