// TsuboYarisugoshi on a full floor 95 of a type-16 dungeon: 60 monsters, 200 items among them its bracelets,
// scrolls and pots. Ticks of new turns after the floor start and a later floor start, each the whole frozen tick
// with its game reads and writes; against the class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/tsubo_yarisugoshi.h"

namespace {

using sim::MarkedFloorRun;
using Tsubo = hacks::VeyraHackTsuboYarisugoshi;

constexpr auto kTsuboBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kTsuboBenchItems[] = {87, 95, 210, 389, 389, 389, 398, 382, 129, 388};
constexpr sim::FullFloor kTsuboBenchFloor{.type = 16, .floor = 95, .monsterIds = kTsuboBenchMonsters,
                                          .itemKinds = kTsuboBenchItems, .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_TsuboYarisugoshiNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTsuboBenchFloor, MarkedFloorRun::kNewTurns);
}
template <typename Hack>
void BM_TsuboYarisugoshiFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kTsuboBenchFloor);
}

BENCHMARK_TEMPLATE(BM_TsuboYarisugoshiNewTurnTick, Tsubo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboYarisugoshiNewTurnTick, sim::WithoutObjectRules<Tsubo>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboYarisugoshiNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboYarisugoshiFloorStart, Tsubo)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TsuboYarisugoshiFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
