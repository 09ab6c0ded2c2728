// DonsokuLife on a full floor 30 of a type-15 dungeon: 60 monsters (families 101 and 112 among them), 200 items of
// the kinds its item rules change. The whole frozen tick with its game reads and writes: ticks of new turns after
// the floor start, and the floor start; the pass over every record new (the weapons drawn into shields); against
// the class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/donsoku_life.h"

namespace {

using sim::MarkedFloorRun;
using Donsoku = hacks::VeyraHackDonsokuLife;

constexpr auto kDonsokuBenchMonsters = sim::MonsterIdsOfFamilies(95, 125);
constexpr std::uint16_t kDonsokuBenchItems[] = {1, 2, 3, 11, 18, 50, 55, 45, 100, 150, 220, 26};

constexpr sim::FullFloor kDonsokuBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kDonsokuBenchMonsters,
                                                .itemKinds = kDonsokuBenchItems, .wornWeapon = 3,
                                                .wornShield = 55};

template <typename Hack>
void BM_DonsokuNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kDonsokuBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_DonsokuFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kDonsokuBenchFullFloor);
}

template <typename Hack>
void BM_DonsokuNewRecordsPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kDonsokuBenchFullFloor, [](Hack&) {}, sim::PassWrites::kDirect);
}

BENCHMARK_TEMPLATE(BM_DonsokuNewTurnTick, Donsoku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DonsokuNewTurnTick, sim::WithoutObjectRules<Donsoku>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DonsokuNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DonsokuFloorStartTick, Donsoku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DonsokuFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DonsokuNewRecordsPass, Donsoku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DonsokuNewRecordsPass, sim::WithoutObjectRules<Donsoku>)->Unit(benchmark::kMicrosecond);

}  // namespace
