// DailyDungeon's floor start in the driver's tick as the menu selects it:
// floor 1 (count pairs and the first floor's rows) and a deeper floor (the
// floor's own rows from the dungeon data).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/battle/daily_dungeon.h"
#include "tick_timing.h"

namespace {

constexpr std::uint8_t kHakuja = 15;

void BM_DailyDungeonFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<hacks::VeyraHackDailyDungeon>(bench, kHakuja, static_cast<std::uint16_t>(bench.range(0)),
                                                           sim::FloorStartRun::kFirst);
}
BENCHMARK(BM_DailyDungeonFloorStart)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
