// JobMaster's monster work: its floor-start statuses (about 460 keys) into
// an emptied store, with their first write into the frozen game, and the
// store's write of every later tick; on a deep floor the new-turn hooks (pop
// mode, 48 companion drops) with the store's write, against the store's
// write alone for the hooks' own share, the heroine a monster master at
// level 3.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/reproduce/job_master.h"
#include "object_pass_timing.h"
#include "status_store_timing.h"
#include "tick_timing.h"

namespace {

using JobMaster = hacks::VeyraHackJobMaster;
constexpr std::uint8_t kType = 16;
// Inside the largest floor step.
constexpr std::uint16_t kFloor = 80;

void BM_JobMasterStatusBuilder(benchmark::State& bench) { sim::TimeStatusBuilder<JobMaster>(bench); }
void BM_JobMasterStatusStoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<JobMaster>(bench); }

// The floor start's share inside the tick's view: the store emptied, the
// statuses built and their first write over the game's table as built.
void BM_JobMasterStatusFloorStart(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        JobMaster hack;
        // The store of the floor before: the view holds the region for it.
        hack.Cds1MonsterStatus();
        sim::TimeOverBuiltGame(bench, game, [&] {
            const game::ObjTableView view;
            hack.monsterStatus.HoldRegionInView();
            game::ReadGameSnapshot();
            hack.monsterStatus.Clear();
            hack.Cds1MonsterStatus();
            hack.monsterStatus.WriteToGame();
        });
    });
}

void TimeNewTurnHooks(benchmark::State& bench, sim::NewTurnRun run) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        game.Mem().SetU8(hacks::JobStateArea::kStart, JobMaster::kMonsterMaster);
        game.Mem().SetU8(hacks::JobStateArea::LevelAddress(JobMaster::kMonsterMaster), 3);
        std::optional<JobMaster> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        // The drops of the job changed on the first turn: the runs change nothing.
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
        sim::RunTick(*hack);
        sim::TimeNewTurnStatusHooks(bench, game, *hack, run, 1);
    });
}

void BM_JobMasterStatusNewTurnHooks(benchmark::State& bench) { TimeNewTurnHooks(bench, sim::NewTurnRun::kHooks); }
void BM_JobMasterStatusNewTurnStoreWriteOnly(benchmark::State& bench) {
    TimeNewTurnHooks(bench, sim::NewTurnRun::kStoreWriteOnly);
}

BENCHMARK(BM_JobMasterStatusBuilder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JobMasterStatusFloorStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JobMasterStatusStoreWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JobMasterStatusNewTurnHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JobMasterStatusNewTurnStoreWriteOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
