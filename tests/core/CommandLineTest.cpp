/*
 * Feeds argument lists to parseCommandLine and checks the options or the error that comes back.
 * Accepted lists go through ok, which unwraps the parser's variant and records a failure when it
 * holds an error; refused lists are checked for the error alternative directly. The tests share no
 * state and need no order.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {
// An error is recorded without ending the test: the caller gets default options, so its remaining
// expectations still run.
CommandLineOptions ok(const std::vector<std::string>& args) {
    auto parsed = parseCommandLine(args);
    if (auto* e = std::get_if<CommandLineError>(&parsed)) ADD_FAILURE() << e->message;
    return std::get_if<CommandLineOptions>(&parsed) ? std::get<CommandLineOptions>(parsed) : CommandLineOptions{};
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    auto o = ok({"--headless", "--assets", "my pack", "--scene", "Garden", "--seed", "42", "--replay", "a.replay",
                 "--trace", "--settings", "my settings"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.settings, "my settings");
    EXPECT_EQ(ok({"--settings", "s"}).settings, "s") << "a window may keep its settings elsewhere too";
    EXPECT_TRUE(o.trace);
    EXPECT_EQ(o.assets, "my pack");
    EXPECT_EQ(o.scene, "Garden");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.replay, "a.replay");
    EXPECT_FALSE(ok({}).headless);
    // The largest value 32 unsigned bits can hold is accepted; 99999999999, which is beyond it, is
    // among the refused lists below.
    EXPECT_EQ(ok({"--seed", "4294967295"}).seed, 4294967295u);
}

TEST(CommandLine, TheWindowShowsNoAdsUnlessPlaceholdersAreAskedFor) {
    const CommandLineOptions plain = ok({});
    EXPECT_FALSE(plain.placeholderAds);
    EXPECT_FALSE(plain.fullscreen);
    EXPECT_FALSE(ok({"--ads", "none"}).placeholderAds);
    const CommandLineOptions phoneLike = ok({"--ads", "placeholder", "--fullscreen"});
    EXPECT_TRUE(phoneLike.placeholderAds);
    EXPECT_TRUE(phoneLike.fullscreen);
    // What the window and the page install their host with.
    EXPECT_EQ(adModeOf(plain), AdMode::None);
    EXPECT_EQ(adModeOf(ok({"--ads", "none"})), AdMode::None);
    EXPECT_EQ(adModeOf(phoneLike), AdMode::Placeholder);
}

TEST(CommandLine, ChoosesTheInputModeForTheWindowAndForHeadlessRuns) {
    // input is empty unless the option is given, so a missing choice can be told from any mode.
    EXPECT_FALSE(ok({}).input) << "the stored setting stands";
    EXPECT_EQ(ok({"--input", "direct"}).input, engine::InputMode::Direct);
    EXPECT_EQ(ok({"--input", "taps"}).input, engine::InputMode::Taps);
    EXPECT_EQ(ok({"--headless", "--input", "keys"}).input, engine::InputMode::Keys);
}

TEST(CommandLine, TheWindowKeepsProportionsUnlessAskedToStretch) {
    EXPECT_EQ(ok({}).fit, engine::ResolutionPolicy::Letterbox);
    EXPECT_EQ(ok({"--fit", "letterbox"}).fit, engine::ResolutionPolicy::Letterbox);
    EXPECT_EQ(ok({"--fit", "stretch"}).fit, engine::ResolutionPolicy::ExactFit);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // The lists cover missing and empty values, malformed numbers, unknown words (case counts:
    // "Taps" fails where "taps" passes) and options that clash with the kind of run: --trace alone
    // fails, yet it passes beside --headless and --replay.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--scene"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--seed", "99999999999"},
        {"--seed", ""},
        {"--replay", "r"},
        {"--trace"},
        {"--assets", ""},
        {"Garden"},
        {"--settings"},
        {"--settings", ""},
        {"--ads"},
        {"--ads", "real"},
        {"--headless", "--fullscreen"},
        {"--headless", "--ads", "none"},
        {"--input"},
        {"--input", "Taps"},
        {"--fit"},
        {"--fit", "fill"},
        {"--headless", "--fit", "stretch"},
    };
    // No list may be empty, because the failure message reads args[0].
    for (const auto& args : cases)
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(parseCommandLine(args))) << args[0];
}
