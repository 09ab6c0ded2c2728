// MottoGentenKaiki on a full floor of a type-16 dungeon (60 monsters of its
// status table, 200 items of its ruled kinds): ticks with every monster
// marked, of the same turn and of new turns, against the class with the
// base's object hooks for their own share; and the floor-start tick of the
// hack just selected on floor 30, where a carried item becomes the box.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/reproduce/motto_genten_kaiki.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr std::uint32_t kMottoBenchMonsters[] = {200, 171, 174, 175, 190, 193, 196, 214, 259, 268, 296, 344};
constexpr std::uint16_t kMottoBenchItems[] = {1, 6, 46, 96, 129, 157, 355, 366, 390};
constexpr sim::FullFloor kMottoBenchFloor{.type = 16, .floor = 20, .monsterIds = kMottoBenchMonsters,
                                          .itemKinds = kMottoBenchItems, .wornWeapon = 3, .wornShield = 48};
constexpr sim::FullFloor kMottoBenchBoxFloor{.type = 16, .floor = 30, .monsterIds = kMottoBenchMonsters,
                                             .itemKinds = kMottoBenchItems, .wornWeapon = 3, .wornShield = 48};

template <typename Hack, MarkedFloorRun run>
void BM_MottoGentenKaikiMarkedTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kMottoBenchFloor, run);
}

template <typename Hack>
void BM_MottoGentenKaikiFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kMottoBenchBoxFloor);
}

using Motto = hacks::VeyraHackMottoGentenKaiki;

BENCHMARK_TEMPLATE(BM_MottoGentenKaikiMarkedTick, Motto, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MottoGentenKaikiMarkedTick, sim::WithoutObjectRules<Motto>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MottoGentenKaikiMarkedTick, Motto, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MottoGentenKaikiMarkedTick, sim::WithoutObjectRules<Motto>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MottoGentenKaikiFloorStart, Motto)->Unit(benchmark::kMicrosecond);

}  // namespace
