/*
 * Serves random numbers from one shared engine, with scripted draws taken ahead of generated ones.
 * GetRandom is the single entry to a draw, and the weighted, bounded and distinct choices are
 * built on it. The engine's mutex guards its state; a RandomDrawRun keeps that mutex for a scope
 * and records this in a thread-local pointer, which the other functions consult to avoid locking
 * twice.
 */
#include "game/util/random.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <mutex>
#include <random>
#include <set>

#include "game/util/program_wide.h"

namespace game {

namespace {

struct Engine;

// The engine while this thread holds its lock through a RandomDrawRun.
thread_local Engine* tHeldEngine = nullptr;

struct Engine {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int> distribution{0, std::numeric_limits<int>::max()};
    // Given draws, answered before the engine's.
    std::deque<int> scripted;

    // A new run draws a new sequence.
    void ResetProgramWide() {
        // std::mutex is not recursive, so the lock is taken only when this thread does not already
        // hold it.
        std::unique_lock lock(mutex, std::defer_lock);
        if (tHeldEngine == nullptr) lock.lock();
        engine.seed(std::random_device{}());
        distribution.reset();
        scripted.clear();
    }
};

Engine& TheEngine() { return ProgramWide<Engine>(); }

// The engine's lock, unless this thread already holds it.
std::unique_lock<std::mutex> LockEngine(Engine& e) {
    // The empty lock owns nothing and releases nothing, leaving the mutex to the outer
    // RandomDrawRun.
    return tHeldEngine != nullptr ? std::unique_lock<std::mutex>() : std::unique_lock<std::mutex>(e.mutex);
}

// The next draw; the caller holds the lock.
int DrawHeld(Engine& e) {
    if (!e.scripted.empty()) {
        const int value = e.scripted.front();
        e.scripted.pop_front();
        return value;
    }
    return e.distribution(e.engine);
}

// Walks the weights with r = draw mod sum; the first index at which r goes negative.
template <typename Weights, typename WeightOf>
std::int64_t PickIndex(const Weights& weights, WeightOf weightOf) {
    // With weights 2, 3, 5 the sum is 10; a draw of 14 gives r = 4, then 2, then -1, so index 1 is
    // chosen. A zero weight leaves r unchanged and is never picked. A sum of zero or less returns
    // without using up a draw.
    std::int64_t sum = 0;
    for (const auto& w : weights) sum += weightOf(w);
    if (sum <= 0) return -1;
    std::int64_t r = GetRandom() % sum;
    std::int64_t index = 0;
    for (const auto& w : weights) {
        r -= weightOf(w);
        if (r < 0) return index;
        ++index;
    }
    return -1;
}

}  // namespace

int GetRandom() {
    if (Engine* held = tHeldEngine) return DrawHeld(*held);
    Engine& e = TheEngine();
    std::lock_guard lock(e.mutex);
    return DrawHeld(e);
}

// Only the outermost run on a thread takes the lock; inner ones see the pointer set and do
// nothing, at their end too.
RandomDrawRun::RandomDrawRun() : holds_(tHeldEngine == nullptr) {
    if (!holds_) return;
    Engine& e = TheEngine();
    e.mutex.lock();
    tHeldEngine = &e;
}

RandomDrawRun::~RandomDrawRun() {
    if (!holds_) return;
    Engine* const held = tHeldEngine;
    // Cleared before unlocking, so the pointer is never set while the mutex is free.
    tHeldEngine = nullptr;
    held->mutex.unlock();
}

void SeedRandom(std::uint32_t seed) {
    Engine& e = TheEngine();
    const auto lock = LockEngine(e);
    e.engine.seed(seed);
    // Drops anything the distribution may have kept from earlier draws, so the sequence depends on
    // the seed alone.
    e.distribution.reset();
    e.scripted.clear();
}

void ScriptRandom(std::span<const int> draws) {
    Engine& e = TheEngine();
    const auto lock = LockEngine(e);
    for (const int draw : draws) e.scripted.push_back(std::clamp(draw, 0, std::numeric_limits<int>::max()));
}

std::size_t ScriptedDrawsLeft() {
    Engine& e = TheEngine();
    const auto lock = LockEngine(e);
    return e.scripted.size();
}

std::uint32_t GetRandomBelow(std::uint32_t n) {
    return n == 0 ? 0 : static_cast<std::uint32_t>(GetRandom()) % n;
}

int GetRandomBelowSigned(int n) {
    // A draw is never negative, so the result is not either, even for a negative n.
    return n == 0 ? 0 : GetRandom() % n;
}

int ChooseWeightedIndex(std::span<const std::uint32_t> weights) {
    std::int64_t index = PickIndex(weights, [](std::uint32_t w) { return std::int64_t{w}; });
    // The -1 for weights without a positive sum, an empty list included, becomes index 0.
    return index < 0 ? 0 : static_cast<int>(index);
}

std::int32_t ChooseWeightedValue(std::span<const WeightedValue> pairs) {
    std::int64_t index = PickIndex(pairs, [](const WeightedValue& p) { return std::int64_t{p.weight}; });
    return index < 0 ? 0 : pairs[static_cast<std::size_t>(index)].value;
}

std::vector<int> ChooseDistinctRandoms(int count, int low, int high) {
    // Computed in 64 bits because high - low can exceed an int.
    std::int64_t range = std::int64_t{high} - low + 1;
    if (range < 1) range = 1;  // an empty or reversed range holds only `low`
    std::set<int> chosen;
    // The set drops repeats, so the number of draws used varies. Asking for 10 from 3..5 stops at
    // three numbers; a count of zero or less draws nothing.
    while (static_cast<std::int64_t>(chosen.size()) < std::min<std::int64_t>(count, range)) {
        chosen.insert(static_cast<int>(low + GetRandom() % range));
    }
    return std::vector<int>(chosen.begin(), chosen.end());
}

int PickRandomElement(const Data::Array<int>& values) {
    // An empty array returns before drawing, so it does not advance the sequence.
    return values.empty() ? 0 : values[static_cast<std::uint32_t>(GetRandom()) % values.size()];
}

std::uint16_t PickRandomElement(const Data::Array<std::uint16_t>& values) {
    return values.empty() ? 0 : values[static_cast<std::uint32_t>(GetRandom()) % values.size()];
}

}  // namespace game
