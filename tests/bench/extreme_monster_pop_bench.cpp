// ExtremeInsane's floor-start monster table against the simulated game: the
// table built for the dungeon type, merged by MonsterPopControl::Reorganization
// and the floor's rows written into the dungeon block, inside one frozen tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "object_pass_timing.h"

namespace {

constexpr std::uint8_t kType = 15;
constexpr std::uint16_t kFloor = 55;

void OnFloor55(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
}

void BM_ExtremeInsaneMonsterTableAtFloorStart(benchmark::State& bench) {
    sim::OnBenchFloor(OnFloor55, [&](sim::Game& game) {
        hacks::VeyraHackMonsterPlusExtremeInsane hack;
        bool written = false;
        for (auto _ : bench) {
            hack.SetMonsterPopControlData();
            written = hack.monsterPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
            game.ClearWriteLog();
        }
        bench.counters["merged_entries"] = static_cast<double>(hack.monsterPop.table.size());
        bench.counters["written"] = written ? 1 : 0;
    });
}
BENCHMARK(BM_ExtremeInsaneMonsterTableAtFloorStart)->Unit(benchmark::kMicrosecond);

}  // namespace
