// The floor-start write-out of the monster, trap and item pop controls with
// edited tables (the merge included), and the new-turn write-out, for a
// dungeon with full tables, against the simulated game: both run while the
// game is frozen.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/trap_pop_control.h"
#include "support/bench_game.h"
#include "support/custom_dungeon.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"

using namespace hack;

namespace {

constexpr std::uint8_t kType = 5;

// 100 floors, 60 monster rows of the families the merge keeps, 30 trap
// rows, two floor and two shop table sets of 28 lists.
sim::DungeonBlockSpec FullTables() {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kType);
    spec.monsters.clear();
    for (int k = 0; k < 60; ++k) {
        spec.monsters.push_back({static_cast<std::uint8_t>(1 + k % 90), 10, static_cast<std::uint16_t>(5 + k % 9),
                                 static_cast<std::uint8_t>(73 + k % 50), 1});
    }
    spec.traps.clear();
    for (int k = 0; k < 30; ++k) {
        spec.traps.push_back({static_cast<std::uint8_t>(1 + 3 * k), 5, static_cast<std::uint8_t>(3 + k % 4),
                              static_cast<std::uint8_t>(1 + k % 30)});
    }
    return spec;
}

struct Controls {
    MonsterPopControl monsters;
    TrapPopControl traps;
    ItemPopControl items;

    Controls() {
        for (PopControlBase* control : {static_cast<PopControlBase*>(&monsters), static_cast<PopControlBase*>(&traps),
                                        static_cast<PopControlBase*>(&items)}) {
            control->dungeonType = kType;
            control->enabled = true;
        }
        monsters.LoadDefault(kType);
        traps.LoadDefault(kType);
        items.LoadDefault(kType);
    }
    int WriteAll(PopWriteMoment moment) {
        return static_cast<int>(monsters.WriteToGame(moment)) + static_cast<int>(traps.WriteToGame(moment)) +
               static_cast<int>(items.WriteToGame(moment));
    }
};

// The game on floor 40 of the dungeon, the controls loaded with its rows.
struct FullDungeon {
    FullDungeon() { dungeon.Enter(40); }
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    sim::CustomDungeon dungeon{game, FullTables()};
    Controls controls;
};

void BM_PopWriteOutAtFloorStartWithMerge(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    FullDungeon full;
    Controls& controls = full.controls;
    int written = 0;
    for (auto _ : bench) {
        controls.monsters.dirty = controls.traps.dirty = controls.items.dirty = true;
        written = controls.WriteAll(PopWriteMoment::kFloorStart);
        full.game.ClearWriteLog();
    }
    bench.counters["controls_written"] = written;
    bench.counters["monster_entries"] = static_cast<double>(controls.monsters.table.size());
    bench.counters["trap_entries"] = static_cast<double>(controls.traps.table.size());
}
BENCHMARK(BM_PopWriteOutAtFloorStartWithMerge);

void BM_PopWriteOutOnANewTurn(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    FullDungeon full;
    full.controls.WriteAll(PopWriteMoment::kFloorStart);
    int written = 0;
    for (auto _ : bench) {
        written = full.controls.WriteAll(PopWriteMoment::kNewTurn);
        full.game.ClearWriteLog();
    }
    bench.counters["controls_written"] = written;
}
BENCHMARK(BM_PopWriteOutOnANewTurn);

}  // namespace
