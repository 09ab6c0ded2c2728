// GodMode on a full floor 20 of a type-23 dungeon and ConfusedByItem on one
// of type 16: 60 monsters of families 73-132 and 200 new items. GodMode's
// ticks at each new turn after its floor start, and ConfusedByItem's floor
// start as the first tick after the menu selects it, each the whole frozen
// tick with its game reads and writes; against the base hack on the same
// floor (and GodMode with the base's object hooks) for the hacks' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/confused_by_item.h"
#include "hacks/limit/god_mode.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kGodModeBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kGodModeBenchItems[] = {3, 29, 50, 81, 103, 129, 146, 157, 191, 220, 351, 390, 399, 566};
constexpr std::uint16_t kGodModeBenchFloor = 20;

template <std::uint8_t kType>
constexpr sim::FullFloor kGodModeBenchFloorOf{.type = kType, .floor = kGodModeBenchFloor,
                                              .monsterIds = kGodModeBenchMonsters, .itemKinds = kGodModeBenchItems,
                                              .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_GodModeTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kGodModeBenchFloorOf<23>, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_ConfusedByItemFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kGodModeBenchFloorOf<16>);
}

BENCHMARK_TEMPLATE(BM_GodModeTick, hacks::VeyraHackGodMode)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GodModeTick, sim::WithoutObjectRules<hacks::VeyraHackGodMode>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GodModeTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ConfusedByItemFloorStart, hacks::VeyraHackConfusedByItem)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ConfusedByItemFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
