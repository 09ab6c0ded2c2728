// Ten and TorareteTamaruka on a full floor 8 of a type-16 dungeon: 60
// monsters of families 76-132 (ンドゥバ, the thieves among them), 200 items
// of every capped class, 40 loose weapons with seals, a worn weapon and
// shield. Ticks of new turns after the floor start, each the whole frozen
// tick with its game reads and writes; the base hack on the same floor for
// each hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/veyra_hack.h"
#include "hacks/item/ten.h"
#include "hacks/item/torarete_tamaruka.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kTenBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
constexpr std::uint16_t kTenBenchItems[] = {3, 29, 50, 81, 103, 129, 134, 145, 146, 150, 157, 191, 351, 371, 390, 566};
constexpr std::uint16_t kTenBenchSealedWeapons[] = {3, 12, 29};
constexpr std::uint8_t kTenBenchSeals[] = {35, 7, 40, 84, 12};

constexpr sim::FullFloor kTenBenchFullFloor{.type = 16, .floor = 8, .monsterIds = kTenBenchMonsters,
                                            .itemKinds = kTenBenchItems, .wornWeapon = 37, .wornShield = 49,
                                            .sealedWeaponKinds = kTenBenchSealedWeapons,
                                            .weaponSeals = kTenBenchSeals};

template <typename Hack>
void BM_TenTorareteNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTenBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_TenTorareteNewTurnTick, hacks::VeyraHackTen)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TenTorareteNewTurnTick, hacks::VeyraHackTorareteTamaruka)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TenTorareteNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
