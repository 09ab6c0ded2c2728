// Tobazu and TenMadeToBe on a full floor 30 of a type-15 dungeon (60 monsters, 200 items): Tobazu's ticks of new
// turns after the floor start and its pass over every record new, TenMadeToBe's floor start; against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/ten_made_to_be.h"
#include "hacks/state/tobazu.h"

namespace {

using sim::MarkedFloorRun;
using Tobazu = hacks::VeyraHackTobazu;
using TenMadeToBe = hacks::VeyraHackTenMadeToBe;

constexpr auto kTobazuBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kTobazuBenchItems[] = {87, 94, 2, 45, 100, 150, 212, 220};

constexpr sim::FullFloor kTobazuBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kTobazuBenchMonsters,
                                               .itemKinds = kTobazuBenchItems, .wornWeapon = 3, .wornShield = 45};

template <typename Hack>
void BM_TobazuNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTobazuBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_TobazuNewRecordsPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kTobazuBenchFullFloor, [](Hack&) {}, sim::PassWrites::kDirect);
}

template <typename Hack>
void BM_TenMadeToBeFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kTobazuBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_TobazuNewTurnTick, Tobazu)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TobazuNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TobazuNewRecordsPass, Tobazu)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TobazuNewRecordsPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TenMadeToBeFloorStartTick, TenMadeToBe)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TenMadeToBeFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
