// IsshokuSokuhatsu on a full floor 17 of a type-16 dungeon (60 monsters, the
// remade types among them, 200 items): ticks with every monster marked, of
// the same turn and of new turns, against the class with the base's object
// hooks for their own share; and the floor-start tick of the hack just
// selected, with its status cache and tables.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/reproduce/isshoku_sokuhatsu.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr std::uint32_t kIsshokuBenchMonsters[] = {360, 332, 334, 348, 350, 358, 359, 200, 198, 246, 256, 181};
constexpr std::uint16_t kIsshokuBenchItems[] = {1, 45, 81, 147, 191, 352, 389, 202};
constexpr sim::FullFloor kIsshokuBenchFloor{.type = 16, .floor = 17, .monsterIds = kIsshokuBenchMonsters,
                                            .itemKinds = kIsshokuBenchItems, .wornWeapon = 3, .wornShield = 48};

template <typename Hack, MarkedFloorRun run>
void BM_IsshokuSokuhatsuMarkedTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kIsshokuBenchFloor, run);
}

template <typename Hack>
void BM_IsshokuSokuhatsuFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kIsshokuBenchFloor);
}

using Isshoku = hacks::VeyraHackIsshokuSokuhatsu;

BENCHMARK_TEMPLATE(BM_IsshokuSokuhatsuMarkedTick, Isshoku, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsshokuSokuhatsuMarkedTick, sim::WithoutObjectRules<Isshoku>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsshokuSokuhatsuMarkedTick, Isshoku, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsshokuSokuhatsuMarkedTick, sim::WithoutObjectRules<Isshoku>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsshokuSokuhatsuFloorStart, Isshoku)->Unit(benchmark::kMicrosecond);

}  // namespace
