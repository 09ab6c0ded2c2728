// The object hooks of the two BubbleBurst economies on a full floor 30 of a
// type-16 dungeon (60 monsters of families 76-132, 200 items of every
// column the price table knows, the hero in weapon 2 and shield 50): the
// per-object pass of a new turn with every record new, and the pass of the
// new turns after it; each with its game reads and writes. Against the class
// with the base's object hooks for their own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/floor/bubble_burst.h"

namespace {

using Bubble = hacks::VeyraHackBubbleBurst;
using Prototype = hacks::VeyraHackBubbleBurstPrototype;

constexpr auto kBubbleBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kBubbleBenchItems[] = {2, 27, 50, 64, 81, 103, 147, 150, 157, 170,
                                              191, 228, 352, 370, 388, 390, 566};
constexpr std::uint16_t kBubbleBenchFloor = 30;

constexpr sim::FullFloor kBubbleBenchFullFloor{.type = 16, .floor = kBubbleBenchFloor,
                                               .monsterIds = kBubbleBenchMonsters, .itemKinds = kBubbleBenchItems,
                                               .wornWeapon = 2, .wornShield = 50};

// Arms and sundries at Bubble, food at Inflation, monsters at Prosperity.
void PrepareBubbleStates(hacks::VeyraHackBubbleBurstBase& hack) {
    hack.states = {0, 0, 1, 2, 3};
    hack.lastRolledFloor = kBubbleBenchFloor;
}

template <typename Hack>
void BM_BubbleObjectsFirstPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kBubbleBenchFullFloor, PrepareBubbleStates, sim::PassWrites::kDirect);
}

template <typename Hack>
void BM_BubbleObjectsNewTurnPass(benchmark::State& bench) {
    sim::OnFullFloor(kBubbleBenchFullFloor, [&](sim::Game& game) {
        Hack hack;
        PrepareBubbleStates(hack);
        hack::TheHackContext().turn = 10;
        sim::TimeObjectPass(bench, game, hack);
    });
}

BENCHMARK_TEMPLATE(BM_BubbleObjectsFirstPass, Bubble)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleObjectsFirstPass, Prototype)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleObjectsFirstPass, sim::WithoutObjectRules<Bubble>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleObjectsNewTurnPass, Bubble)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleObjectsNewTurnPass, Prototype)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BubbleObjectsNewTurnPass, sim::WithoutObjectRules<Bubble>)->Unit(benchmark::kMicrosecond);

}  // namespace
