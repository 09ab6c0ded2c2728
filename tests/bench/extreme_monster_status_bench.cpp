// MonsterPlusExtremeInsane's floor-start statuses while the game is frozen:
// the builder into an emptied store (472 statuses and the two script
// writes), and the store's write into the game's status table at each tick
// (after the first, the game holds it: one read and no writes).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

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
        hack.monsterStatus.WriteToGame();
        sim::Process& process = fixture.Sim().Proc();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t calls = 0;
        for (auto _ : bench) {
            hack.monsterStatus.WriteToGame();
            ++calls;
        }
        const double n = static_cast<double>(std::max<std::int64_t>(calls, 1));
        bench.counters["reads/call"] = (process.readCalls - readsBefore) / n;
        bench.counters["writes/call"] = (process.writeCalls - writesBefore) / n;
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ExtremeInsaneStatusWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
