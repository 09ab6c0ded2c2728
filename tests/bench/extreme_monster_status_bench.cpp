// MonsterPlusExtremeInsane's floor-start statuses while the game is frozen:
// the builder into an emptied store (472 statuses and the two script
// writes), and the store's first write into the game's status table.

#include <benchmark/benchmark.h>

#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace {

void BM_ExtremeInsaneStatusBuilder(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        hacks::VeyraHackMonsterPlusExtremeInsane hack;
        for (auto _ : bench) {
            hack.monsterStatus.Clear();
            hack.Cds1MonsterStatus();
            fixture.Sim().Proc().ClearWriteLog();
        }
        bench.counters["statuses"] = static_cast<double>(hack.monsterStatus.Statuses().size());
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ExtremeInsaneStatusBuilder)->Unit(benchmark::kMicrosecond);

void BM_ExtremeInsaneStatusWrite(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        hacks::VeyraHackMonsterPlusExtremeInsane hack;
        hack.Cds1MonsterStatus();
        for (auto _ : bench) {
            hack.monsterStatus.WriteToGame();
            fixture.Sim().Proc().ClearWriteLog();
        }
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ExtremeInsaneStatusWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
