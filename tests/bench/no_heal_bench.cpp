// NoHeal on a full floor 30 of a type-15 dungeon: 60 monsters, 200 new items (weapons and shields among them,
// whose seal capacity the item rule sets), its 21 custom items registered. New-turn ticks after the floor start
// and later floor starts, each the whole frozen tick with its game reads and writes; against the class without
// its object rules and the base hack on the same floor for the rules' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/no_heal.h"

namespace {

using hacks::VeyraHackNoHeal;
using sim::MarkedFloorRun;

constexpr auto kNoHealBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kNoHealBenchItems[] = {3, 29, 50, 66, 100, 157, 183, 215, 375, 392, 406, 607, 615, 624};

constexpr sim::FullFloor kNoHealBenchFloor{.type = 15, .floor = 30, .monsterIds = kNoHealBenchMonsters,
                                           .itemKinds = kNoHealBenchItems, .wornWeapon = 3, .wornShield = 50};

template <typename Hack>
void BM_NoHealNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kNoHealBenchFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_NoHealFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kNoHealBenchFloor);
}

BENCHMARK_TEMPLATE(BM_NoHealNewTurnTick, VeyraHackNoHeal)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NoHealNewTurnTick, sim::WithoutObjectRules<VeyraHackNoHeal>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NoHealNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NoHealFloorStartTick, VeyraHackNoHeal)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NoHealFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
