// Plus and KeepItem on a full floor 30 of a type-15 dungeon: 60 monsters of
// families 73-132 (the shopkeepers and ミドロ among them), 200 items of the
// kinds their rules change, a worn weapon and shield. Plus's steady ticks of
// one turn and KeepItem's ticks at each new turn after the floor start, each
// the whole frozen tick with its game reads and writes; the base hack on
// the same floor for each hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/veyra_hack.h"
#include "hacks/item/keep_item.h"
#include "hacks/item/plus.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kPlusKeepBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kPlusKeepBenchItems[] = {3, 17, 32, 50, 56, 89, 103, 157, 171, 191,
                                                 352, 355, 371, 373, 388, 390, 401, 566};

constexpr sim::FullFloor kPlusKeepBenchFullFloor{.type = 15, .floor = 30, .monsterIds = kPlusKeepBenchMonsters,
                                                 .itemKinds = kPlusKeepBenchItems, .wornWeapon = 37,
                                                 .wornShield = 49};

template <typename Hack, MarkedFloorRun run>
void BM_PlusKeepTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPlusKeepBenchFullFloor, run);
}

BENCHMARK_TEMPLATE(BM_PlusKeepTick, hacks::VeyraHackPlus, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlusKeepTick, hack::VeyraHack, MarkedFloorRun::kSameTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlusKeepTick, hacks::VeyraHackKeepItem, MarkedFloorRun::kNewTurns)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PlusKeepTick, hack::VeyraHack, MarkedFloorRun::kNewTurns)->Unit(benchmark::kMicrosecond);

}  // namespace
