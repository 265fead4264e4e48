// Plays replay commands on the headless runtime. Every input command is delivered and
// then exactly one frame runs; a drag is a down, its moves and an up, a rub its moves,
// each followed by its frame. Host and lifecycle commands go to the application through the hooks.
#pragma once

#include "engine/platform/headless/HeadlessRuntime.h"
#include "engine/platform/headless/Replay.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ReplayHooks {
    std::function<void(bool closed)> setInterstitialClosed;
    std::function<void(const std::string& method)> setHostMethodMissing;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // Where dump lines go (stdout in the game binary).
    std::function<void(const std::string& text)> print;
};

class ReplayDriver {
public:
    ReplayDriver(HeadlessRuntime& runtime, ReplayHooks hooks) : runtime_(runtime), hooks_(std::move(hooks)) {}

    // Runs every command; false when one could not be carried out (`error` says which).
    bool run(const std::vector<ReplayCommand>& commands, const std::string& fileName, std::string* error);

private:
    bool execute(const ReplayCommand& command, std::string* error);

    HeadlessRuntime& runtime_;
    ReplayHooks hooks_;
};

}  // namespace engine
