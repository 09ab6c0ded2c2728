// Ndoba on a full floor 95 of a type-16 dungeon: 60 monsters of families
// 110-130 (the ninjas among them), 200 new items (its sword and shield,
// other arms, the scrolls and staff its rules touch), the hero in its sword
// and shield. The first tick (the floor start with every record new), the
// tick after it within the turn, and the pass of a new turn with every
// record new; each with its game reads and writes, against the class with
// the base's object hooks for its own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/mimicry/ndoba.h"

namespace {

using Ndoba = hacks::VeyraHackNdoba;

constexpr auto kNdobaBenchMonsters = sim::MonsterIdsOfFamilies(110, 130);
constexpr std::uint16_t kNdobaBenchItems[] = {15, 77, 2, 50, 197, 210, 381, 160, 389, 225, 388, 566};
constexpr sim::FullFloor kNdobaBenchFloor{.type = 16, .floor = 95,
                                          .monsterIds = kNdobaBenchMonsters, .itemKinds = kNdobaBenchItems,
                                          .wornWeapon = 15, .wornShield = 77};

void PrepareNdoba(Ndoba& hack) { hack.Init(); }

template <typename Hack>
void BM_NdobaFirstTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kNdobaBenchFloor);
}

template <typename Hack>
void BM_NdobaSecondTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kNdobaBenchFloor, sim::MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_NdobaNewTurnFirstPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kNdobaBenchFloor, PrepareNdoba, sim::PassWrites::kDirect);
}

BENCHMARK_TEMPLATE(BM_NdobaFirstTick, Ndoba)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NdobaFirstTick, sim::WithoutObjectRules<Ndoba>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NdobaSecondTick, Ndoba)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NdobaSecondTick, sim::WithoutObjectRules<Ndoba>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NdobaNewTurnFirstPass, Ndoba)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NdobaNewTurnFirstPass, sim::WithoutObjectRules<Ndoba>)->Unit(benchmark::kMicrosecond);

}  // namespace
