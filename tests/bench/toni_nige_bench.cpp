// ToniNige on a full floor 20 of a type-15 dungeon: 60 monsters (species 102 among them), 200 new items among
// them the endless staffs, a worn weapon and shield. The floor start (section rows, drops and the pop tables) and
// ticks of new turns, each the whole frozen tick with its game reads and writes, against the class without its
// object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/toni_nige.h"

namespace {

using sim::MarkedFloorRun;
using ToniNige = hacks::VeyraHackToniNige;

constexpr auto kToniNigeBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kToniNigeBenchItems[] = {356, 359, 364, 366, 372, 358, 215, 192, 106, 32, 19, 57};
constexpr sim::FullFloor kToniNigeBenchFullFloor{.type = 15, .floor = 20, .monsterIds = kToniNigeBenchMonsters,
                                                 .itemKinds = kToniNigeBenchItems, .wornWeapon = 19,
                                                 .wornShield = 57};

using ToniNigeWithoutObjectRules = sim::WithoutObjectRules<ToniNige>;

template <typename Hack>
void BM_ToniNigeFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kToniNigeBenchFullFloor);
}
template <typename Hack>
void BM_ToniNigeNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kToniNigeBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ToniNigeFloorStart, ToniNige)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ToniNigeFloorStart, ToniNigeWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ToniNigeFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ToniNigeNewTurnTick, ToniNige)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ToniNigeNewTurnTick, ToniNigeWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ToniNigeNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
