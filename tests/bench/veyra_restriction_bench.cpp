// VeyraRestriction on a full floor 50 of dungeon type 20: 60 enemies seen
// for the first time and 200 new items, a fifth of them Ereki boxes. The
// first tick (the floor start, every monster given its values and marked,
// every box drawn), then ticks of the same turn with everyone marked; each
// the whole frozen tick with its game reads and writes, against the class
// with the base's object hooks and the base hack for the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/veyra_hack.h"
#include "hacks/ereki/veyra_restriction.h"

namespace {

using sim::MarkedFloorRun;
using VeyraRestriction = hacks::VeyraHackVeyraRestriction;

constexpr auto kVeyraRestrictionBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Boxes of five families, weapons, shields, a staff, pots, gitan and a circuit.
constexpr std::uint16_t kVeyraRestrictionBenchItems[] = {414, 445, 450, 485, 540, 3, 50, 353, 390, 399, 566, 614};

constexpr sim::FullFloor kVeyraRestrictionBenchFloor{.type = 20, .floor = 50,
                                                     .monsterIds = kVeyraRestrictionBenchMonsters,
                                                     .itemKinds = kVeyraRestrictionBenchItems, .wornWeapon = 5,
                                                     .wornShield = 49};

template <typename Hack>
void BM_VeyraRestrictionFirstTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kVeyraRestrictionBenchFloor);
}

template <typename Hack>
void BM_VeyraRestrictionSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kVeyraRestrictionBenchFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_VeyraRestrictionFirstTick, VeyraRestriction)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraRestrictionFirstTick, sim::WithoutObjectRules<VeyraRestriction>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraRestrictionFirstTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraRestrictionSteadyTick, VeyraRestriction)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraRestrictionSteadyTick, sim::WithoutObjectRules<VeyraRestriction>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_VeyraRestrictionSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
