#pragma once

// The driver's tick as the benchmarks time it: one tick inside the tick's
// table view with the snapshot read, the first floor start of a hack just
// selected over the game as built, and the ticks that repeat it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "object_pass_timing.h"
#include "support/custom_dungeon.h"
#include "support/sim_game_builder.h"
#include "support/synthetic_resource.h"

namespace sim {

// The hack as the menu selects it.
template <typename Hack>
void SelectAsMenu(std::optional<Hack>& hack) {
    hack.emplace();
    hack->Init();
    hack->InitTokushuGouseiTable();
}

// The game on `floor` of a dungeon of `type` built as the deep dungeons
// are, at `turns`, with the snapshot read.
template <typename Body>
void OnDeepFloor(std::uint8_t type, std::uint16_t floor, std::uint16_t turns, Body body) {
    OnBenchFloor([](sim::Game&) {}, [&](sim::Game& game) {
        CustomDungeon dungeon{game, DeepDungeonSpec(type)};
        dungeon.Enter(floor);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        game::ReadGameSnapshot();
        body(game);
    });
}

// As the tick runs it: the snapshot read inside the tick's view.
inline void RunTick(hack::VeyraHack& hack) {
    const game::ObjTableView view;
    game::ReadGameSnapshot();
    hack.Update();
}

// Each run: the game as built and a hack `select` makes (untimed), then its
// first tick; reports the last run's game writes, reads and bytes written.
template <typename Hack, typename Select>
void TimeFirstTick(benchmark::State& bench, sim::Game& game, std::optional<Hack>& hack, Select select) {
    TimeOverBuiltGame(
        bench, game, [&] { RunTick(*hack); },
        [&] {
            select(hack);
            hack::TheHackContext().floorNumberAtStart = 0;
        });
}

// Each run: the game as built again, as at a floor change, under a hack that
// started the floor before (untimed), then its floor-start tick; reports the
// last run's game writes, reads and bytes written.
template <typename Hack, typename Select>
void TimeLaterFloorStartTick(benchmark::State& bench, sim::Game& game, std::optional<Hack>& hack, Select select) {
    const sim::Memory built = game.Mem();
    select(hack);
    RunTick(*hack);
    game.Mem() = built;
    TimeOverBuiltGame(
        bench, game, [&] { RunTick(*hack); }, [] { hack::TheHackContext().floorNumberAtStart = 0; });
}

// Each run `between` (untimed) readies the game, then `body` is timed.
// Reports the game reads and writes of a run.
template <typename Between, typename Body>
void TimeRuns(benchmark::State& bench, sim::Game& game, Between between, Body body) {
    sim::Process& process = game.Proc();
    int writes = 0;
    int reads = 0;
    std::int64_t runs = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        between();
        game.ClearWriteLog();
        const int writesBefore = process.writeCalls;
        const int readsBefore = process.readCalls;
        bench.ResumeTiming();
        body();
        writes += process.writeCalls - writesBefore;
        reads += process.readCalls - readsBefore;
        ++runs;
    }
    const double n = static_cast<double>(runs > 0 ? runs : 1);
    bench.counters["writes/tick"] = writes / n;
    bench.counters["reads/tick"] = reads / n;
}

// Ticks after a first one; `between` (untimed) readies the game for each,
// e.g. a new turn. Reports the game reads and writes of a tick.
template <typename Between>
void TimeTicks(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack, Between between) {
    RunTick(hack);
    TimeRuns(bench, game, between, [&] { RunTick(hack); });
}

// A hack's floor-start status share over the game as built, timed as the
// floor start runs it: inside the tick's view holding the store's region,
// the snapshot read, the store emptied and `hooks` run staged, then the
// store's write. The store of a floor before is made first (untimed), so
// that the view holds the region for it.
template <typename Hack, typename Hooks>
void TimeStatusFloorStartShare(benchmark::State& bench, Game& game, Hack& hack, Hooks hooks) {
    hack.Cds1MonsterStatus();
    TimeOverBuiltGame(bench, game, [&] {
        const game::ObjTableView view;
        hack.monsterStatus.HoldRegionInView();
        game::ReadGameSnapshot();
        {
            const game::StagedWrites staged;
            hack.monsterStatus.Clear();
            hooks();
        }
        hack.monsterStatus.WriteToGame();
    });
}

// Floor-start hooks over the game as built, as the floor start runs them:
// inside the tick's view with the snapshot read, staged.
template <typename Hooks>
void TimeStagedFloorStartHooks(benchmark::State& bench, Game& game, Hooks hooks) {
    TimeOverBuiltGame(bench, game, [&] {
        const game::ObjTableView view;
        game::ReadGameSnapshot();
        const game::StagedWrites staged;
        hooks();
    });
}

// A hack's floor start on `floor` of a dungeon of `type`: its first tick
// after the menu selects it, or the ticks that repeat it while the turn
// counter stays 0.
enum class FloorStartRun : std::uint8_t { kFirst, kRepeated };
template <typename Hack>
void TimeFloorStartTicks(benchmark::State& bench, std::uint8_t type, std::uint16_t floor, FloorStartRun run) {
    OnDeepFloor(type, floor, 0, [&](Game& game) {
        std::optional<Hack> hack;
        if (run == FloorStartRun::kFirst) {
            TimeFirstTick(bench, game, hack, SelectAsMenu<Hack>);
            return;
        }
        SelectAsMenu(hack);
        TimeTicks(bench, game, *hack, [] {});
    });
}

// The floor started and its first turn ticked, then ticks of that turn.
template <typename Hack>
void TimeSameTurnTicks(benchmark::State& bench, std::uint8_t type, std::uint16_t floor) {
    OnDeepFloor(type, floor, 0, [&](Game& game) {
        std::optional<Hack> hack;
        SelectAsMenu(hack);
        RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
        TimeTicks(bench, game, *hack, [] {});
    });
}

// The floor started, then a tick at each new turn; the adventure's total
// turn count at `totalTurns` when given.
template <typename Hack>
void TimeNewTurnTicks(benchmark::State& bench, std::uint8_t type, std::uint16_t floor,
                      std::optional<std::uint32_t> totalTurns = {}) {
    OnDeepFloor(type, floor, 0, [&](Game& game) {
        if (totalTurns) game.SetWorkArea(game::GameWorkArea::kTotalTurns, *totalTurns);
        std::optional<Hack> hack;
        SelectAsMenu(hack);
        RunTick(*hack);
        std::uint16_t turns = 1;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        TimeTicks(bench, game, *hack, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); });
    });
}

// The floor started and its first turn ticked, then a tick at each new turn
// with the floor number and the current floor back on `floor` (untimed): a
// hack that moves the game off the floor does so in every timed tick.
template <typename Hack>
void TimeFloorMovingTicks(benchmark::State& bench, std::uint8_t type, std::uint16_t floor) {
    OnDeepFloor(type, floor, 0, [&](Game& game) {
        std::optional<Hack> hack;
        SelectAsMenu(hack);
        RunTick(*hack);
        std::uint16_t turns = 1;
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        RunTick(*hack);
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        TimeTicks(bench, game, *hack, [&] {
            game.Mem().SetU16(state + game::DungeonStateRecord::kFloorIndex.Offset(), floor);
            game.Mem().SetU16(state + game::DungeonStateRecord::kCurrentFloor.Offset(), floor);
            game::ReadGameSnapshot();
            hack::TheHackContext().floorNumberAtStart = floor;
            game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns);
        });
    });
}

// The floor started, then at each new turn `hooks` on the hack alone,
// inside the tick's view with the snapshot read; the adventure's total turn
// count at `totalTurns` when given.
template <typename Hack, typename Hooks>
void TimeNewTurnHooks(benchmark::State& bench, std::uint8_t type, std::uint16_t floor, Hooks hooks,
                      std::optional<std::uint32_t> totalTurns = {}) {
    OnDeepFloor(type, floor, 0, [&](Game& game) {
        if (totalTurns) game.SetWorkArea(game::GameWorkArea::kTotalTurns, *totalTurns);
        std::optional<Hack> hack;
        SelectAsMenu(hack);
        RunTick(*hack);
        std::uint16_t turns = 1;
        TimeRuns(
            bench, game, [&] { game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turns); },
            [&] {
                const game::ObjTableView view;
                game::ReadGameSnapshot();
                hooks(*hack);
            });
    });
}

}  // namespace sim
