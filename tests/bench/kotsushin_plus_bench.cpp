// KotsushinPlus and KotsushinPlus2 on a full floor 30 of dungeon type 20:
// 60 monsters (the shopkeepers, toads and pelicans among them), 200 items
// (Ereki boxes, circuits, bracelets, pots, gitan). Ticks of new turns after
// the floor start, each the whole frozen tick with its game reads and
// writes, against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/ereki/kotsushin_plus.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kKotsushinBenchMonsters = sim::MonsterIdsOfFamilies(66, 132);
constexpr std::uint16_t kKotsushinBenchItems[] = {86, 106, 108, 147, 166, 173, 353, 390, 399, 403, 433,
                                                  441, 448, 450, 485, 527, 546, 566, 607, 629};

constexpr sim::FullFloor kKotsushinBenchFloor{.type = 20, .floor = 30, .monsterIds = kKotsushinBenchMonsters,
                                              .itemKinds = kKotsushinBenchItems, .wornWeapon = 37,
                                              .wornShield = 49};

template <typename Hack>
void BM_KotsushinPlusTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kKotsushinBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_KotsushinPlusTick, hacks::VeyraHackKotsushinPlus)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KotsushinPlusTick, hacks::VeyraHackKotsushinPlus2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KotsushinPlusTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
