// ShareFloorTimeLimit on a full floor of dungeon type 27: the per-object
// pass with 200 new items, each identified, and the hero's time test on a
// new turn; the tick after it on the same turn; the floor start; the
// driver's tick at each new turn. Against the hack without its object rules for their own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/data/dungeon_types.h"
#include "hacks/cooperate/share_floor_time_limit.h"

namespace {

using Hack = hacks::VeyraHackShareFloorTimeLimit;
using WithoutRules = sim::WithoutObjectRules<Hack>;

constexpr std::uint32_t kMonsterIds[] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 166, 167, 168, 301};
constexpr std::uint16_t kItemKinds[] = {3, 11, 49, 55, 85, 93, 150, 155, 192, 197, 204, 215, 358, 360, 385, 390};
constexpr sim::FullFloor kFloor{.type = game::kDungeonGachinkoManpokei, .floor = 20, .monsterIds = kMonsterIds,
                                .itemKinds = kItemKinds, .wornWeapon = 13, .wornShield = 49};

template <typename H>
void BM_ShareFloorTimeLimitFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<H>(bench, kFloor, [](H&) {}, sim::PassWrites::kStaged);
}
BENCHMARK_TEMPLATE(BM_ShareFloorTimeLimitFullFloor, Hack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareFloorTimeLimitFullFloor, WithoutRules)->Unit(benchmark::kMicrosecond);

template <typename H>
void BM_ShareFloorTimeLimitSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<H>(bench, kFloor, [](H&) {});
}
BENCHMARK_TEMPLATE(BM_ShareFloorTimeLimitSecondTick, Hack)->Unit(benchmark::kMicrosecond);

// The floor start as the menu selects the hack: rows, statuses and tables.
void BM_ShareFloorTimeLimitFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kFloor);
}
BENCHMARK(BM_ShareFloorTimeLimitFloorStart)->Unit(benchmark::kMicrosecond);

// The driver's whole tick at each new turn after the floor start.
void BM_ShareFloorTimeLimitNewTurnTicks(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFloor, sim::MarkedFloorRun::kNewTurns);
}
BENCHMARK(BM_ShareFloorTimeLimitNewTurnTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
