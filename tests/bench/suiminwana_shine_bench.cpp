// SuiminwanaShine on a full floor 40 of a type-16 dungeon: 60 monsters, 200 items of the kinds its item rules
// change, the wooden mallet worn. Ticks of new turns after the floor start, each the whole frozen tick (the view,
// the snapshot and the driver's step) with its game reads and writes; against Readjustment, whose rules it runs,
// and the base hack on the same floor for its own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/reproduce/readjustment.h"
#include "hacks/trap/suiminwana_shine.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kShineBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kShineBenchItems[] = {3, 50, 88, 99, 151, 159, 198, 217, 363, 393, 401, 566, 569, 129, 39};
constexpr sim::FullFloor kShineBenchFullFloor{.type = 16, .floor = 40, .monsterIds = kShineBenchMonsters,
                                              .itemKinds = kShineBenchItems, .wornWeapon = 39, .wornShield = 49};

template <typename Hack>
void BM_SuiminwanaShineNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShineBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SuiminwanaShineNewTurnTick, hacks::VeyraHackSuiminwanaShine)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuiminwanaShineNewTurnTick, hacks::VeyraHackReadjustment)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SuiminwanaShineNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
