// MonsterPlusAllstar's golden rooms: the floor start's golden-room step
// inside a frozen tick's view (the found byte read, the draw, the status
// line), and the hack's per-object pass over a floor of traps once the
// golden stairs are placed. The counters give the game reads and writes; the
// pass's writes are the driver's tint of the golden stairs (its two colour
// steps write three values each, every tick).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/memory/obj_table_view.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "object_pass_timing.h"

namespace {

using Allstar = hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar;

constexpr std::uint8_t kType = 16;
// A search floor of the first stretch.
constexpr std::uint16_t kFloor = 13;

void OnSearchFloor(sim::Game& game) {
    game.EnterDungeon(kType, kFloor);
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 11);
}

// Traps of the game's plain kinds 4-23 (none the hack replaces) on every
// free record, each with its extension.
void FillWithTraps(sim::Game& game) {
    OnSearchFloor(game);
    for (std::uint32_t k = 1; k < game::ObjTable::kRecordCount; ++k) {
        if (k == game::ObjTable::kHeroInventoryRecord || k == game::ObjTable::kDungeonStateRecord) continue;
        const auto x = static_cast<std::uint8_t>(1 + k % 60);
        const auto y = static_cast<std::uint8_t>(1 + k % 40);
        game.Trap(k, static_cast<std::uint16_t>(4 + k % 20)).At(x, y).WithExtRecord();
    }
}

void BM_AllstarGoldRoomFloorStart(benchmark::State& bench) {
    sim::OnBenchFloor(OnSearchFloor, [&](sim::Game& game) {
        Allstar hack;
        hack.Init();
        sim::Process& process = game.Proc();
        // The tick's view, holding the ranges the snapshot reads.
        const game::ObjTableView view;
        game::ReadGameSnapshot();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t runs = 0;
        for (auto _ : bench) {
            hack.goldRoom->lastFloor = 0;
            hack.OnFloorStart();
            ++runs;
        }
        const auto perRun = [&](int calls) { return static_cast<double>(calls) / static_cast<double>(runs); };
        bench.counters["reads/run"] = perRun(process.readCalls - readsBefore);
        bench.counters["writes/run"] = perRun(process.writeCalls - writesBefore);
    });
}
BENCHMARK(BM_AllstarGoldRoomFloorStart)->Unit(benchmark::kMicrosecond);

void BM_AllstarTrapPass(benchmark::State& bench) {
    sim::OnBenchFloor(FillWithTraps, [&](sim::Game& game) {
        Allstar hack;
        hack.Init();
        // Golden stairs due: the first pass places them.
        hack.goldRoom->stairsDone = false;
        sim::TimeObjectPass(bench, game, hack);
    });
}
BENCHMARK(BM_AllstarTrapPass)->Unit(benchmark::kMicrosecond);

// The same floor for a hack without trap hooks, for comparison.
void BM_AllstarTrapPassBaseline(benchmark::State& bench) {
    sim::OnBenchFloor(FillWithTraps, [&](sim::Game& game) {
        hack::VeyraHack hack;
        sim::TimeObjectPass(bench, game, hack);
    });
}
BENCHMARK(BM_AllstarTrapPassBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
