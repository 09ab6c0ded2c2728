// ZibunHojo on a full floor 97 of a type-16 dungeon, where every new monster draws its tier: 60 monsters seen
// for the first time, 200 new items of the staffs it recharges and changes, a worn weapon and shield. The floor
// start and ticks of new turns, each the whole frozen tick with its game reads and writes, against the class
// without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/zibun_hojo.h"

namespace {

using sim::MarkedFloorRun;
using ZibunHojo = hacks::VeyraHackZibunHojo;
using ZibunHojoWithoutObjectRules = sim::WithoutObjectRules<ZibunHojo>;

constexpr auto kZibunHojoBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Staffs of every charge row, the two changed kinds, one left alone, and others.
constexpr std::uint16_t kZibunHojoBenchItems[] = {352, 355, 358, 359, 353, 354, 375, 129, 160, 192};
constexpr sim::FullFloor kZibunHojoBenchFullFloor{.type = 16, .floor = 97, .monsterIds = kZibunHojoBenchMonsters,
                                                  .itemKinds = kZibunHojoBenchItems, .wornWeapon = 2,
                                                  .wornShield = 49};

template <typename Hack>
void BM_ZibunHojoFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kZibunHojoBenchFullFloor);
}
template <typename Hack>
void BM_ZibunHojoNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kZibunHojoBenchFullFloor, MarkedFloorRun::kNewTurns);
}
// Each new turn the floor's monsters are new again, so that every tick draws their tiers.
template <typename Hack>
void BM_ZibunHojoNewMonstersTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kZibunHojoBenchFullFloor, MarkedFloorRun::kNewTurns,
                                        sim::ForgetMonsters);
}

BENCHMARK_TEMPLATE(BM_ZibunHojoFloorStart, ZibunHojo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoFloorStart, ZibunHojoWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoNewTurnTick, ZibunHojo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoNewTurnTick, ZibunHojoWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoNewMonstersTick, ZibunHojo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoNewMonstersTick, ZibunHojoWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ZibunHojoNewMonstersTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
