// The Kotsushin rule sets' monster statuses on dungeon type 20: the floor
// start's status share inside the tick's view and staged as the floor start
// stages it (the rows, the patches, KotsushinPlus2's 151 level limits, and the
// store's first write over the game's table as built); and the whole
// floor-start tick on a full floor of companions, enemies and boxes.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/ereki/kotsushin_plus.h"
#include "tick_timing.h"

namespace {

using KotsushinPlus = hacks::VeyraHackKotsushinPlus;
using KotsushinPlus2 = hacks::VeyraHackKotsushinPlus2;
constexpr std::uint8_t kKotsushinBenchType = 20;
constexpr std::uint16_t kKotsushinBenchFloor = 20;

constexpr auto kKotsushinBenchMonsters = sim::MonsterIdsOfFamilies(17, 132);
// Boxes, weapons, staffs, pots, gitan and circuits.
constexpr std::uint16_t kKotsushinBenchItems[] = {414, 445, 447, 485, 540, 3, 6, 353, 367, 390, 399, 405, 566, 614};

constexpr sim::FullFloor kKotsushinBenchFullFloor{.type = kKotsushinBenchType, .floor = kKotsushinBenchFloor,
                                                  .monsterIds = kKotsushinBenchMonsters,
                                                  .itemKinds = kKotsushinBenchItems, .wornWeapon = 5,
                                                  .wornShield = 49};

template <typename Hack>
void BM_KotsushinMonstersFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kKotsushinBenchType, kKotsushinBenchFloor, 0, [&](sim::Game& game) {
        Hack hack;
        sim::TimeStatusFloorStartShare(bench, game, hack, [&] { hack.Cds1MonsterStatus(); });
    });
}

template <typename Hack>
void BM_KotsushinMonstersFullFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kKotsushinBenchFullFloor);
}

BENCHMARK_TEMPLATE(BM_KotsushinMonstersFloorStart, KotsushinPlus)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KotsushinMonstersFloorStart, KotsushinPlus2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KotsushinMonstersFullFloorStartTick, KotsushinPlus)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KotsushinMonstersFullFloorStartTick, KotsushinPlus2)->Unit(benchmark::kMicrosecond);

}  // namespace
