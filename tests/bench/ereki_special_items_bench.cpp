// ErekiSpecialSynthesis's item world and species tweaks on a full floor 20 of
// dungeon type 15: 60 monsters of the hero's side (tweaked species among
// them, every one regenerating), 200 new items of every reshaped class,
// boxes and old rice balls. The floor start, where every item is reshaped,
// and ticks at new turns after it, each the whole frozen tick with its game
// reads and writes; against the class with the base's object hooks and the
// base hack for the share of its own rules.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/ereki/ereki_special_synthesis.h"

namespace {

using sim::MarkedFloorRun;
using Special = hacks::VeyraHackErekiSpecialSynthesis;

constexpr auto kSpecialItemsBenchMonsters = sim::MonsterIdsOfFamilies(17, 71);
constexpr std::uint16_t kSpecialItemsBenchItems[] = {2,   9,   50,  60,  80,  148, 156, 174, 190, 256,
                                                     351, 387, 146, 130, 566, 445, 447, 416};

constexpr sim::FullFloor kSpecialItemsBenchFloor{.type = 15, .floor = 20,
                                                 .monsterIds = kSpecialItemsBenchMonsters,
                                                 .itemKinds = kSpecialItemsBenchItems,
                                                 .wornWeapon = 37, .wornShield = 49};

template <typename Hack>
void BM_ErekiSpecialItemsFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kSpecialItemsBenchFloor);
}

template <typename Hack>
void BM_ErekiSpecialItemsNewTurns(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSpecialItemsBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ErekiSpecialItemsFloorStart, Special)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialItemsFloorStart, sim::WithoutObjectRules<Special>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialItemsFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialItemsNewTurns, Special)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ErekiSpecialItemsNewTurns, sim::WithoutObjectRules<Special>)->Unit(benchmark::kMicrosecond);

}  // namespace
