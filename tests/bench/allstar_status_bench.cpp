// MonsterPlusAllstar's floor-start statuses while the game is frozen: the
// builder into an emptied store and the store's write into the game's status
// table, as one floor-start tick. The first tick's game reads and writes
// (the game still pristine) are counted apart from the later ones (the game
// holds the store).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace {

void BM_AllstarStatusFloorStart(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar hack;
        sim::Process& process = fixture.Sim().Proc();
        const auto floorStart = [&] {
            hack.monsterStatus.Clear();
            hack.Cds1MonsterStatus();
            hack.monsterStatus.WriteToGame();
        };
        int reads = process.readCalls;
        int writes = process.writeCalls;
        floorStart();
        bench.counters["first reads"] = process.readCalls - reads;
        bench.counters["first writes"] = process.writeCalls - writes;
        reads = process.readCalls;
        writes = process.writeCalls;
        std::int64_t calls = 0;
        for (auto _ : bench) {
            floorStart();
            fixture.Sim().Proc().ClearWriteLog();
            ++calls;
        }
        const double n = static_cast<double>(std::max<std::int64_t>(calls, 1));
        bench.counters["reads/tick"] = (process.readCalls - reads) / n;
        bench.counters["writes/tick"] = (process.writeCalls - writes) / n;
        bench.counters["statuses"] = static_cast<double>(hack.monsterStatus.Statuses().size());
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_AllstarStatusFloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
