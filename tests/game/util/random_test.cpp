/*
 * Checks weighted choices, bounded draws, distinct sets and the random source they share. That
 * source is one sequence for all threads: SeedRandom restarts it and drops queued draws,
 * ScriptRandom queues values that come before generated ones, and RandomDrawRun keeps other
 * threads from drawing during a scope. Tests that compare with earlier draws therefore seed first.
 */
#include "game/util/random.h"
#include "game/util/program_wide.h"

#include <atomic>
#include <set>
#include <thread>

#include <gtest/gtest.h>

using namespace game;

TEST(Random, WeightedIndex) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(ChooseWeightedIndex(std::array<std::uint32_t, 3>{0, 0, 5}), 2);
        // With no weight to go by, the choice falls back to the first index.
        EXPECT_EQ(ChooseWeightedIndex(std::array<std::uint32_t, 2>{0, 0}), 0);
    }
    std::set<int> seen;
    // With equal weights, 200 draws miss one of the two indices with a chance of only 2^-199.
    for (int i = 0; i < 200; ++i) seen.insert(ChooseWeightedIndex(std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    // Weights whose sum overflows 32 bits still choose within range.
    for (int i = 0; i < 50; ++i) {
        int index = ChooseWeightedIndex(std::array<std::uint32_t, 3>{0xFFFFFFFF, 0xFFFFFFFF, 1});
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 2);
    }
}

TEST(Random, WeightedValue) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ChooseWeightedValue(std::array<WeightedValue, 3>{{{0, 7}, {0, 8}, {3, 9}}}), 9);
        EXPECT_EQ(ChooseWeightedValue(std::array<WeightedValue, 2>{{{0, 7}, {0, 8}}}), 0);
        // The weights sum to -3, and the result is 0, which is none of the listed values.
        EXPECT_EQ(ChooseWeightedValue(std::array<WeightedValue, 2>{{{-5, 7}, {2, 8}}}), 0);
        // A sum that overflows 32 bits is not negative.
        int v = ChooseWeightedValue(std::array<WeightedValue, 2>{{{0x7FFFFFFF, 1}, {0x7FFFFFFF, 2}}});
        EXPECT_TRUE(v == 1 || v == 2);
    }
}

TEST(Random, SmallDraws) {
    EXPECT_EQ(GetRandomBelow(0), 0u);
    EXPECT_EQ(GetRandomBelowSigned(0), 0);
    for (int i = 0; i < 100; ++i) {
        EXPECT_LT(GetRandomBelow(7), 7u);
        // A negative bound counts by its magnitude, so -7 still gives 0 to 6.
        int s = GetRandomBelowSigned(-7);
        EXPECT_GE(s, 0);
        EXPECT_LT(s, 7);
        EXPECT_GE(GetRandom(), 0);
    }
    // An empty array gives 0, which a caller cannot tell from an element that is 0.
    EXPECT_EQ(PickRandomElement(Data::Array<int>{}), 0);
    EXPECT_EQ(PickRandomElement(Data::Array<std::uint16_t>{5}), 5);
}

TEST(Random, ScriptedDrawsComeFirstAndASeedDropsThem) {
    SeedRandom(7);
    const int first = GetRandom();
    const int second = GetRandom();
    SeedRandom(7);
    // Each draw takes one entry: 5 is below 256 and stays, -3 comes out as 0, and 70000 is reduced
    // by the bound 65536 to 4464.
    ScriptRandom({5, -3, 70000});
    EXPECT_EQ(GetRandomBelow(256), 5u);
    EXPECT_EQ(GetRandom(), 0);
    EXPECT_EQ(ScriptedDrawsLeft(), 1u);
    EXPECT_EQ(GetRandomBelow(65536), 70000u - 65536u);
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    // Scripted draws did not advance the generator, so the first value after the seed is still
    // due.
    EXPECT_EQ(GetRandom(), first);
    ScriptRandom({1, 2});
    SeedRandom(7);
    EXPECT_EQ(GetRandom(), first);
    EXPECT_EQ(GetRandom(), second);
}

TEST(Random, PickRandomElementReachesEveryElement) {
    std::set<int> ints;
    std::set<std::uint16_t> shorts;
    for (int i = 0; i < 400; ++i) {
        ints.insert(PickRandomElement(Data::Array<int>{-4, 7, 9}));
        shorts.insert(PickRandomElement(Data::Array<std::uint16_t>{3, 65535}));
    }
    EXPECT_EQ(ints, (std::set<int>{-4, 7, 9}));
    EXPECT_EQ(shorts, (std::set<std::uint16_t>{3, 65535}));
}

TEST(Random, DistinctRandoms) {
    EXPECT_EQ(ChooseDistinctRandoms(3, 5, 7), (std::vector<int>{5, 6, 7}));
    // Both bounds are included, so 5 to 7 holds three values and a request for ten ends with
    // those.
    EXPECT_EQ(ChooseDistinctRandoms(10, 5, 7), (std::vector<int>{5, 6, 7}));  // range exhausted
    EXPECT_TRUE(ChooseDistinctRandoms(0, 1, 100).empty());
    auto drawn = ChooseDistinctRandoms(20, 1, 100);
    EXPECT_EQ(drawn.size(), 20u);
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
}

TEST(Random, DrawsFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 10000; ++i) ASSERT_GE(GetRandom(), 0);
        });
    }
    for (auto& t : threads) t.join();
}

TEST(Random, ARunOfDrawsGivesTheSameDrawsAndHoldsOffOtherThreads) {
    SeedRandom(11);
    // Reference draws: the run below uses the first five and the other thread gets the sixth.
    std::vector<int> plain(7);
    for (int& draw : plain) draw = GetRandom();
    SeedRandom(11);
    std::vector<int> held;
    // GetRandom never gives a negative number, so -1 shows that the thread has not drawn yet.
    std::atomic<int> other = -1;
    std::thread waiting;
    {
        const RandomDrawRun run;
        ScriptRandom({3});
        waiting = std::thread([&other] { other = GetRandom(); });
        for (int i = 0; i < 4; ++i) held.push_back(GetRandom());
        {
            // A run nested on the same thread must neither block nor, when it ends, let the
            // waiting thread in.
            const RandomDrawRun inner;
            held.push_back(GetRandom());
        }
        // The inner scope left the hold to this one.
        for (int i = 0; i < 1000; ++i) std::this_thread::yield();
        held.push_back(GetRandom());
        EXPECT_EQ(other, -1) << "another thread draws only after the run";
    }
    // Joining has to wait until the run's block has closed; inside it, each thread would wait for
    // the other.
    waiting.join();
    EXPECT_EQ(held, (std::vector<int>{3, plain[0], plain[1], plain[2], plain[3], plain[4]}));
    EXPECT_EQ(other, plain[5]);
}

TEST(Random, AProgramWideResetInsideARunDoesNotWaitForItself) {
    const RandomDrawRun run;
    ScriptRandom({5});
    // The reset also clears the queued draws, while this thread already holds the source. If it
    // waited for the run to end, the test would hang here.
    ResetProgramWideState();
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    ScriptRandom({4});
    EXPECT_EQ(GetRandom(), 4);
}
