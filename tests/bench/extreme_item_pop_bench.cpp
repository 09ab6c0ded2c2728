// MonsterPlusExtremeInsane's item lists at a floor start of dungeon type 15:
// the control filled with its 311 rows, merged and written into the
// synthetic dungeon's lists (every list shorter than its table, so reduced
// by groups), while the game is frozen.

#include <benchmark/benchmark.h>

#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/bench_game.h"
#include "support/custom_dungeon.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"

namespace {

void BM_ExtremeInsaneItemListsAtFloorStart(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        sim::CustomDungeon dungeon(fixture.Sim(), sim::SyntheticDungeonSpec(15));
        dungeon.Enter(5);
        hacks::VeyraHackMonsterPlusExtremeInsane hack;
        bool written = false;
        for (auto _ : bench) {
            hack.SetItemPopControlData();
            written = hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
            fixture.Sim().ClearWriteLog();
        }
        if (!written) bench.SkipWithError("nothing written");
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ExtremeInsaneItemListsAtFloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
