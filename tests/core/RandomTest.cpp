/*
 * Checks the bounds of a separate random stream and that reseeding the shared generator repeats
 * its sequence.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, ClosedRangeHitsBothEndsAndNothingElse) {
    engine::RandomStream stream(7);
    std::set<int> seen;
    // The fixed seed makes these draws the same in each run, so a missing value is no matter of
    // chance.
    for (int i = 0; i < 1000; ++i) seen.insert(stream.intInRange(1, 6));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Random, SameSeedSameSequence) {
    engine::seedRandom(42);
    std::vector<int> first;
    first.reserve(20);
    for (int i = 0; i < 20; ++i) first.push_back(engine::randomInt(-5, 5));
    engine::seedRandom(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::randomInt(-5, 5), first[static_cast<size_t>(i)]);
}

TEST(Random, EmptyOrReversedRangeGivesLowEnd) {
    engine::RandomStream stream;
    EXPECT_EQ(stream.intInRange(3, 3), 3);
    EXPECT_EQ(stream.intInRange(9, 2), 9);
}
