#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/records/data_array.h"

namespace game {

// The program's one random source: 0 .. 2,147,483,647. Safe from any thread.
int GetRandom();
// Restarts the sequence from `seed`: the same seed gives the same draws.
void SeedRandom(std::uint32_t seed);
// The next draws answer these values in order (a negative one as 0), then
// the sequence goes on; a seed drops what is left of them.
void ScriptRandom(std::span<const int> draws);
inline void ScriptRandom(std::initializer_list<int> draws) {
    ScriptRandom(std::span<const int>(draws.begin(), draws.size()));
}
// Given draws not taken yet.
std::size_t ScriptedDrawsLeft();

// Holds the random source for a run of draws on this thread: the same draws
// in the same order, without taking the lock per draw. Other threads wait
// until the scope ends; an inner scope leaves the hold to the outer one.
class RandomDrawRun {
public:
    RandomDrawRun();
    ~RandomDrawRun();
    RandomDrawRun(const RandomDrawRun&) = delete;
    RandomDrawRun& operator=(const RandomDrawRun&) = delete;

private:
    bool holds_ = false;
};

// GetRandom() % n (unsigned / signed); 0 when n is 0, without drawing.
std::uint32_t GetRandomBelow(std::uint32_t n);
int GetRandomBelowSigned(int n);
// A byte draw (GetRandom() % 256) below `odds`.
inline bool ByteDrawBelow(std::uint32_t odds) {
    constexpr std::uint32_t kByteDraws = 256;
    return GetRandomBelow(kByteDraws) < odds;
}

// Index drawn by weight; 0 when every weight is 0.
int ChooseWeightedIndex(std::span<const std::uint32_t> weights);
inline int ChooseWeightedIndex(const std::vector<std::uint32_t>& weights) {
    return ChooseWeightedIndex(std::span<const std::uint32_t>(weights));
}
template <std::size_t N>
int ChooseWeightedIndex(const std::array<std::uint32_t, N>& weights) {
    return ChooseWeightedIndex(std::span<const std::uint32_t>(weights));
}

struct WeightedValue {
    std::int32_t weight;
    std::int32_t value;
};

// Value drawn by weight; 0 when the weights sum to 0 or less.
std::int32_t ChooseWeightedValue(std::span<const WeightedValue> pairs);
template <std::size_t N>
std::int32_t ChooseWeightedValue(const std::array<WeightedValue, N>& pairs) {
    return ChooseWeightedValue(std::span<const WeightedValue>(pairs));
}

// `count` distinct numbers of low..high in ascending order; stops early when
// the range is exhausted.
std::vector<int> ChooseDistinctRandoms(int count, int low, int high);

// A random element; 0 for an empty array.
int PickRandomElement(const Data::Array<int>& values);
std::uint16_t PickRandomElement(const Data::Array<std::uint16_t>& values);
// An element drawn evenly (GetRandom() % N).
template <typename T, std::size_t N>
    requires(N > 0)
T PickRandomElement(const std::array<T, N>& values) {
    return values[GetRandomBelow(N)];
}

}  // namespace game
