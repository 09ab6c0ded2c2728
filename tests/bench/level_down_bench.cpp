// LevelDown on a full floor 60 of a type-15 dungeon: 60 monsters (the ninjas and kangaroos among them), 200 new
// items of kinds its rules convert, keep or number, a worn weapon and shield. The floor start (its tables, the
// guard status, every item compared), and ticks of new turns, each the whole frozen tick with its game reads and
// writes, against the class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/level_down.h"

namespace {

using sim::MarkedFloorRun;
using LevelDown = hacks::VeyraHackLevelDown;

constexpr auto kLevelDownBenchMonsters = sim::MonsterIdsOfFamilies(100, 132);
// Disallowed and kept equipment, bracelets, grass, scrolls, staffs, pots and a thrown item.
constexpr std::uint16_t kLevelDownBenchItems[] = {2, 62, 61, 99, 89, 160, 164, 192, 200, 352, 365, 393, 389, 129};
constexpr sim::FullFloor kLevelDownBenchFullFloor{.type = 15, .floor = 60, .monsterIds = kLevelDownBenchMonsters,
                                                  .itemKinds = kLevelDownBenchItems, .wornWeapon = 36,
                                                  .wornShield = 73};

using LevelDownWithoutObjectRules = sim::WithoutObjectRules<LevelDown>;

template <typename Hack>
void BM_LevelDownFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kLevelDownBenchFullFloor);
}
template <typename Hack>
void BM_LevelDownNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kLevelDownBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_LevelDownFloorStart, LevelDown)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LevelDownFloorStart, LevelDownWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LevelDownFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LevelDownNewTurnTick, LevelDown)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LevelDownNewTurnTick, LevelDownWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LevelDownNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
