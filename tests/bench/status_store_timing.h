#pragma once

// A hack's statuses while the game is frozen: its floor-start builder into
// an emptied store, the store's write into the game's status table as each
// tick makes it, inside the tick's view (after the first write the game
// holds the store: one read and no writes), and its new-turn status hooks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "game/memory/obj_table_view.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "tick_timing.h"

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

// Each run a new turn after `turns` (untimed), then inside the tick's view
// the two new-turn status hooks and the store's write, or the store's write
// alone (every tick makes it) for the hooks' own share.
enum class NewTurnRun : std::uint8_t { kHooks, kStoreWriteOnly };
inline void TimeNewTurnStatusHooks(benchmark::State& bench, Game& game, hack::VeyraHack& hack, NewTurnRun run,
                                   std::uint16_t turns) {
    TimeRuns(
        bench, game, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); },
        [&] {
            const game::ObjTableView view;
            hack.monsterStatus.HoldRegionInView();
            game::ReadGameSnapshot();
            if (run == NewTurnRun::kHooks) {
                hack.Cds3MonsterSetting();
                hack.Cds3MonsterStatus();
            }
            hack.monsterStatus.WriteToGame();
        });
}

}  // namespace sim
