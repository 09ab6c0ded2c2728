// MonsterPlusAllstar's monster table as the new-turn hook rebuilds it every
// turn: the rows appended, merged by MonsterPopControl::Reorganization and the
// floor's rows written into the dungeon block, inside one frozen tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_count.h"
#include "hack/pop_control.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"

namespace {

using hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

constexpr std::uint8_t kType = 16;

// range(0): the floor; range(1): 1 = the golden room found.
void BM_AllstarMonsterTableOnNewTurn(benchmark::State& bench) {
    // The registered argument is 64-bit and is narrowed here, so a floor passed to Args must fit
    // in 16 bits.
    const auto floor = static_cast<std::uint16_t>(bench.range(0));
    const bool found = bench.range(1) != 0;
    sim::OnBenchFloor([&](sim::Game& game) { game.EnterDungeon(kType, floor); },
                      [&](sim::Game& game) {
                          VeyraHackMonsterPlusAllstar hack;
                          hack.Init();
                          // Set after Init and before the first fill, so every timed run builds
                          // its table from the same starting choice.
                          hack.goldRoom->found = found;
                          sim::Process& process = game.Proc();
                          const int readsBefore = process.readCalls;
                          const int writesBefore = process.writeCalls;
                          // Taken after the hack is built and initialised, so the setup's
                          // allocations stay out of the difference.
                          const bench::Allocations allocationsBefore = bench::AllocationsNow();
                          std::int64_t runs = 0;
                          bool written = false;
                          for (auto _ : bench) {
                              hack.SetMonsterPopControlData();
                              // Overwritten by each run, so the counter at the end tells only what
                              // the last write returned.
                              written = hack.monsterPop.WriteToGame(hack::PopWriteMoment::kNewTurn);
                              ++runs;
                              // Runs inside the timed loop, so its cost is part of the measured
                              // time.
                              process.ClearWriteLog();
                          }
                          // Takes a double so that call differences and allocation counts share
                          // one division: 120 reads over 40 runs give 3.
                          const auto perRun = [&](double calls) { return calls / static_cast<double>(runs); };
                          bench.counters["reads/run"] = perRun(process.readCalls - readsBefore);
                          bench.counters["writes/run"] = perRun(process.writeCalls - writesBefore);
                          bench.counters["allocs/run"] =
                              perRun(static_cast<double>((bench::AllocationsNow() - allocationsBefore).count));
                          // The fill alone, after the runs: it reuses the table's storage.
                          const bench::Allocations beforeFill = bench::AllocationsNow();
                          hack.SetMonsterPopControlData();
                          bench.counters["fill_allocs"] =
                              static_cast<double>((bench::AllocationsNow() - beforeFill).count);
                          // The refill above left the rows unmerged, so they are merged again
                          // before the size is read; doing it after fill_allocs keeps the merge's
                          // allocations out of that counter.
                          hack.monsterPop.Reorganization();
                          bench.counters["merged_entries"] = static_cast<double>(hack.monsterPop.table.size());
                          bench.counters["written"] = written ? 1 : 0;
                      });
}
// Each pair is floor, then found flag: {18, 1} times floor 18 with the golden room found, {93, 0}
// floor 93 without it.
BENCHMARK(BM_AllstarMonsterTableOnNewTurn)
    ->Args({93, 0})
    ->Args({18, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
