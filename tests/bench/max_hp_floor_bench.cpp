// MaxHPFloor on a full floor 30 of a type-15 dungeon: 60 monsters, 200 items. The whole frozen tick with its game
// reads and writes: ticks of new turns after the floor start, and the floor start (its count pairs and pop
// tables); against the class without its hero rule and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/max_hp_floor.h"

namespace {

using sim::MarkedFloorRun;
using MaxHp = hacks::VeyraHackMaxHPFloor;

constexpr auto kMaxHpBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kMaxHpBenchItems[] = {1, 3, 45, 57, 100, 150, 220, 373};

constexpr sim::FullFloor kMaxHpBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kMaxHpBenchMonsters,
                                              .itemKinds = kMaxHpBenchItems, .wornWeapon = 3, .wornShield = 57};

template <typename Hack>
void BM_MaxHpFloorNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMaxHpBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_MaxHpFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kMaxHpBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_MaxHpFloorNewTurnTick, MaxHp)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MaxHpFloorNewTurnTick, sim::WithoutObjectRules<MaxHp>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MaxHpFloorNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MaxHpFloorStartTick, MaxHp)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MaxHpFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
