// ChikaraKosoPower2 on a full floor 20 of a type-15 dungeon (the synthetic
// game holds no block of type 1): 60 monsters, 200 items. Its floor start
// (the item tables with the 58 changes, the drops) as the menu selects it,
// and ticks at each new turn after it (the play-time check), each the whole
// frozen tick with its game reads and writes; against the base hack for the
// hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power2.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kChikaraBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kChikaraBenchItems[] = {1, 3, 13, 46, 48, 90, 129, 165, 172, 182, 210, 351, 390};

constexpr sim::FullFloor kChikaraBenchFloor{.type = 15, .floor = 20, .monsterIds = kChikaraBenchMonsters,
                                            .itemKinds = kChikaraBenchItems, .wornWeapon = 37,
                                            .wornShield = 49};

template <typename Hack>
void BM_ChikaraKosoPowerFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kChikaraBenchFloor);
}

template <typename Hack>
void BM_ChikaraKosoPowerTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kChikaraBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ChikaraKosoPowerFloorStart, hacks::VeyraHackChikaraKosoPower2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChikaraKosoPowerFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChikaraKosoPowerTick, hacks::VeyraHackChikaraKosoPower2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChikaraKosoPowerTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
