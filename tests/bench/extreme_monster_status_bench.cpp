// MonsterPlusExtremeInsane's floor-start statuses while the game is frozen:
// the builder into an emptied store (472 statuses and the two script
// writes), and the store's write into the game's status table at each tick
// (after the first, the game holds it: one read and no writes).

#include <benchmark/benchmark.h>

#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "status_store_timing.h"

namespace {

using ExtremeInsane = hacks::VeyraHackMonsterPlusExtremeInsane;

void BM_ExtremeInsaneStatusBuilder(benchmark::State& bench) { sim::TimeStatusBuilder<ExtremeInsane>(bench); }
BENCHMARK(BM_ExtremeInsaneStatusBuilder)->Unit(benchmark::kMicrosecond);

void BM_ExtremeInsaneStatusWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<ExtremeInsane>(bench); }
BENCHMARK(BM_ExtremeInsaneStatusWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
