// KakezikuUra on a full floor of a type-16 dungeon (60 monsters, the pot's
// carrier among them, 200 items of its ruled kinds): ticks with every
// monster marked, of the same turn and of new turns, against the class with
// the base's object hooks for their own share; and the floor-start tick of
// the hack just selected on floor 99.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/reproduce/kakeziku_ura.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr std::uint32_t kKakezikuBenchMonsters[] = {334, 200, 259, 260, 261, 296, 297, 286, 198, 246, 256, 181};
constexpr std::uint16_t kKakezikuBenchItems[] = {2, 11, 30, 47, 129, 157, 352, 389};
constexpr sim::FullFloor kKakezikuBenchFloor{.type = 16, .floor = 20, .monsterIds = kKakezikuBenchMonsters,
                                             .itemKinds = kKakezikuBenchItems, .wornWeapon = 3, .wornShield = 48};
constexpr sim::FullFloor kKakezikuBenchLastFloor{.type = 16, .floor = 99, .monsterIds = kKakezikuBenchMonsters,
                                                 .itemKinds = kKakezikuBenchItems, .wornWeapon = 3,
                                                 .wornShield = 48};

template <typename Hack, MarkedFloorRun run>
void BM_KakezikuUraMarkedTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kKakezikuBenchFloor, run);
}

template <typename Hack>
void BM_KakezikuUraFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kKakezikuBenchLastFloor);
}

using Kakeziku = hacks::VeyraHackKakezikuUra;

BENCHMARK_TEMPLATE(BM_KakezikuUraMarkedTick, Kakeziku, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KakezikuUraMarkedTick, sim::WithoutObjectRules<Kakeziku>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KakezikuUraMarkedTick, Kakeziku, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KakezikuUraMarkedTick, sim::WithoutObjectRules<Kakeziku>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KakezikuUraFloorStart, Kakeziku)->Unit(benchmark::kMicrosecond);

}  // namespace
