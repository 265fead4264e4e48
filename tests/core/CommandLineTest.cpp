#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {
CommandLineOptions ok(std::vector<std::string> args) {
    auto parsed = parseCommandLine(args);
    if (auto* e = std::get_if<CommandLineError>(&parsed)) ADD_FAILURE() << e->message;
    return std::get_if<CommandLineOptions>(&parsed) ? std::get<CommandLineOptions>(parsed) : CommandLineOptions{};
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    auto o = ok({"--headless", "--assets", "my pack", "--scene", "Garden", "--seed", "42", "--replay", "a.replay",
                 "--trace"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.trace);
    EXPECT_EQ(o.assets, "my pack");
    EXPECT_EQ(o.scene, "Garden");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.replay, "a.replay");
    EXPECT_FALSE(ok({}).headless);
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
}

TEST(CommandLine, TheWindowKeepsProportionsUnlessAskedToStretch) {
    EXPECT_EQ(ok({}).fit, engine::ResolutionPolicy::Letterbox);
    EXPECT_EQ(ok({"--fit", "letterbox"}).fit, engine::ResolutionPolicy::Letterbox);
    EXPECT_EQ(ok({"--fit", "stretch"}).fit, engine::ResolutionPolicy::ExactFit);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},          {"--scene"},        {"--seed", "-1"},     {"--seed", "12x"},
        {"--seed", "99999999999"}, {"--seed", ""}, {"--replay", "r"},    {"--trace"},
        {"--assets", ""},     {"Garden"},
        {"--ads"},            {"--ads", "real"},  {"--headless", "--fullscreen"}, {"--headless", "--ads", "none"},
        {"--fit"},            {"--fit", "fill"},  {"--headless", "--fit", "stretch"},
    };
    for (const auto& args : cases)
        EXPECT_TRUE(std::holds_alternative<CommandLineError>(parseCommandLine(args))) << args[0];
}
