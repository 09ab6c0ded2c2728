// Kabehan on a full floor 20 of a type-15 dungeon: 60 monsters, 200 new items among them the staffs its item rule
// charges, a worn weapon and shield. The floor start (section rows, houses and the pop tables) and ticks of new
// turns, each the whole frozen tick with its game reads and writes, against the class without its object rules
// and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/kabehan.h"

namespace {

using sim::MarkedFloorRun;
using Kabehan = hacks::VeyraHackKabehan;

constexpr auto kKabehanBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kKabehanBenchItems[] = {356, 358, 364, 355, 372, 215, 192, 148, 106, 2, 47, 389};
constexpr sim::FullFloor kKabehanBenchFullFloor{.type = 15, .floor = 20, .monsterIds = kKabehanBenchMonsters,
                                                .itemKinds = kKabehanBenchItems, .wornWeapon = 2,
                                                .wornShield = 47};

using KabehanWithoutObjectRules = sim::WithoutObjectRules<Kabehan>;

template <typename Hack>
void BM_KabehanFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kKabehanBenchFullFloor);
}
template <typename Hack>
void BM_KabehanNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kKabehanBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_KabehanFloorStart, Kabehan)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KabehanFloorStart, KabehanWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KabehanFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KabehanNewTurnTick, Kabehan)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KabehanNewTurnTick, KabehanWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KabehanNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
