#pragma once

// A hack's floor-start statuses while the game is frozen: its builder into
// an emptied store, and the store's write into the game's status table as
// each tick makes it, inside the tick's view (after the first write the
// game holds the store: one read and no writes).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "game/memory/obj_table_view.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace sim {

// `body` on the typical game with the program's records fresh, and reset after.
template <typename Body>
void OnStatusBenchGame(Body body) {
    ResetProgramRecords(&SyntheticDataResource());
    {
        BenchGame fixture;
        body(fixture);
    }
    ResetProgramRecords(&SyntheticDataResource());
}

template <typename Hack>
void TimeStatusBuilder(benchmark::State& bench) {
    OnStatusBenchGame([&](BenchGame& fixture) {
        Hack hack;
        for (auto _ : bench) {
            hack.monsterStatus.Clear();
            hack.Cds1MonsterStatus();
            fixture.Sim().Proc().ClearWriteLog();
        }
        bench.counters["statuses"] = static_cast<double>(hack.monsterStatus.Statuses().size());
    });
}

template <typename Hack>
void TimeStatusStoreWrite(benchmark::State& bench) {
    OnStatusBenchGame([&](BenchGame& fixture) {
        Hack hack;
        hack.Cds1MonsterStatus();
        hack.monsterStatus.WriteToGame();
        Process& process = fixture.Sim().Proc();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t calls = 0;
        for (auto _ : bench) {
            const game::ObjTableView view;
            hack.monsterStatus.HoldRegionInView();
            hack.monsterStatus.WriteToGame();
            ++calls;
        }
        const double n = static_cast<double>(std::max<std::int64_t>(calls, 1));
        bench.counters["reads/call"] = (process.readCalls - readsBefore) / n;
        bench.counters["writes/call"] = (process.writeCalls - writesBefore) / n;
    });
}

}  // namespace sim
