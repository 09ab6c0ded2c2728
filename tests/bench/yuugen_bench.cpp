// YuugenOneManPlay on a full floor 5 of a type-19 dungeon (60 monsters, no
// companion among them, 200 items): ticks of the same turn with every
// monster marked, against the class with the base's object hooks; and the
// floor-start tick of YuugenMatenMinamo just selected, with its no-ops.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/reproduce/yuugen/yuugen_maten_minamo.h"
#include "hacks/reproduce/yuugen/yuugen_one_man_play.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr std::uint32_t kYuugenBenchMonsters[] = {200, 198, 246, 256, 181, 332, 348, 350};
constexpr std::uint16_t kYuugenBenchItems[] = {1, 45, 81, 147, 191, 352, 389, 202};
constexpr sim::FullFloor kYuugenBenchFloor{.type = 19, .floor = 5, .monsterIds = kYuugenBenchMonsters,
                                           .itemKinds = kYuugenBenchItems, .wornWeapon = 3, .wornShield = 48};
constexpr sim::FullFloor kYuugenMatenBenchFloor{.type = 31, .floor = 5, .monsterIds = kYuugenBenchMonsters,
                                                .itemKinds = kYuugenBenchItems, .wornWeapon = 3, .wornShield = 48};

template <typename Hack>
void BM_YuugenOneManPlaySteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kYuugenBenchFloor, MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_YuugenMatenFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kYuugenMatenBenchFloor);
}

using OneManPlay = hacks::VeyraHackYuugenOneManPlay;

BENCHMARK_TEMPLATE(BM_YuugenOneManPlaySteadyTick, OneManPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YuugenOneManPlaySteadyTick, sim::WithoutObjectRules<OneManPlay>)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YuugenMatenFloorStart, hacks::VeyraHackYuugenMatenMinamo)->Unit(benchmark::kMicrosecond);

}  // namespace
