// KaneNoMouja on a full floor 65 of a type-16 dungeon: 60 shopkeepers, guards
// and gitan frogs, 200 items of the converted kinds and 40 weapons sealed
// with seal 37. Ticks of the same turn and of new turns after the floor
// start, each the whole frozen tick (the view, the snapshot and the driver's
// step) with its game reads and writes; against the class with the base's
// object hooks and the base hack on the same floor for its own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/shop/kane_no_mouja.h"

namespace {

using sim::MarkedFloorRun;
using Kane = hacks::VeyraHackKaneNoMouja;

constexpr auto kKaneBenchMonsters = sim::MonsterIdsOfFamilies(73, 76);
constexpr std::uint16_t kKaneBenchItems[] = {352, 191, 27, 131, 142, 178, 2, 8, 396, 566, 50, 109};
constexpr std::uint16_t kKaneBenchWeapons[] = {2, 3, 37};
constexpr std::uint8_t kKaneBenchSeals[] = {37, 5, 37};

constexpr sim::FullFloor kKaneBenchFullFloor{.type = 16, .floor = 65,
                                             .monsterIds = kKaneBenchMonsters, .itemKinds = kKaneBenchItems,
                                             .wornWeapon = 37, .wornShield = 49,
                                             .sealedWeaponKinds = kKaneBenchWeapons,
                                             .weaponSeals = kKaneBenchSeals};

template <typename Hack, MarkedFloorRun run>
void BM_KaneNoMoujaTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kKaneBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_KaneNoMoujaTick, Kane, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KaneNoMoujaTick, sim::WithoutObjectRules<Kane>, MarkedFloorRun::kSameTurn)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KaneNoMoujaTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KaneNoMoujaTick, Kane, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KaneNoMoujaTick, sim::WithoutObjectRules<Kane>, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KaneNoMoujaTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
