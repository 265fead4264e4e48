// Any bytes as a replay file: commands that run at most the replay bound, or a FILE:LINE
// error, never a crash.
#include "engine/platform/headless/Replay.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::set<std::string, std::less<>> methods = {"showAddBanner", "isInterstialClosed"};
    auto parsed = engine::parseReplay({reinterpret_cast<const char*>(data), size}, "fuzz.replay", methods);
    if (auto* commands = std::get_if<std::vector<engine::ReplayCommand>>(&parsed)) {
        long frames = 0;
        for (const engine::ReplayCommand& c : *commands) {
            for (float v : {c.from.x, c.from.y, c.to.x, c.to.y})
                if (!std::isfinite(v) || std::fabs(v) > engine::kMaxReplayCoordinate) std::abort();
            if (c.count < 0 || c.count > engine::kMaxReplayFrames) std::abort();
            frames += engine::framesRunBy(c);
        }
        if (frames > engine::kMaxReplayTotalFrames) std::abort();
    } else if (std::get<engine::ReplayError>(parsed).message.rfind("fuzz.replay:", 0) != 0) {
        std::abort();
    }
    return 0;
}
