// OverKillHard's floor start on a full floor of dungeon types 20 and 16 as
// the menu selects it: its appearance tables rebuilt for the dungeon type
// (type 20's item world of its own, type 16's monsters and the trap table)
// and written with the rest of the floor start, the whole frozen tick with
// its game reads and writes; against the base hack for the hack's share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/over_kill_hard.h"

namespace {

constexpr auto kOverKillPopsBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kOverKillPopsBenchItems[] = {1, 4, 28, 51, 63, 81, 111, 129, 158, 191, 215, 354, 388, 397};

constexpr sim::FullFloor kOverKillPopsBenchType20{.type = 20, .floor = 30,
                                                  .monsterIds = kOverKillPopsBenchMonsters,
                                                  .itemKinds = kOverKillPopsBenchItems, .wornWeapon = 37,
                                                  .wornShield = 49};
constexpr sim::FullFloor kOverKillPopsBenchType16{.type = 16, .floor = 30,
                                                  .monsterIds = kOverKillPopsBenchMonsters,
                                                  .itemKinds = kOverKillPopsBenchItems, .wornWeapon = 37,
                                                  .wornShield = 49};

template <typename Hack>
void BM_OverKillPopsFloorStartType20(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kOverKillPopsBenchType20);
}
template <typename Hack>
void BM_OverKillPopsFloorStartType16(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kOverKillPopsBenchType16);
}

BENCHMARK_TEMPLATE(BM_OverKillPopsFloorStartType20, hacks::VeyraHackOverKillHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillPopsFloorStartType20, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillPopsFloorStartType16, hacks::VeyraHackOverKillHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillPopsFloorStartType16, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
