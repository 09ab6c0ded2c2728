// Re-reading and parsing the largest dungeon block from the simulated game,
// as CurrentDungeonData does on every new turn.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

// The snapshot fields are filled by hand to match EnterDungeon(10, 5), since no tick runs here to
// fill them; the type passed to CurrentDungeonData is the same 10.
void BM_CurrentDungeonDataOnANewTurn(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::Host host;
    sim::Game game = sim::GameBuilder().Build(host);
    game.EnterDungeon(10, 5);
    TheGameProcessState().process = host.OpenProcess(game.Pid());
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonType = 10;
    snapshot.floorIndex = 5;
    snapshot.dungeonSections[0] = sim::kDefaultDungeonBlock;
    DungeonData data;
    std::uint16_t turn = 0;
    for (auto _ : bench) {
        // The pre-increment makes the first pass turn 1 and the next turn 2, so each call sees a
        // turn different from the one before. After 65535 the 16-bit counter wraps to 0, which
        // still differs.
        snapshot.floorTurns = ++turn;
        CurrentDungeonData(data, 10);
        benchmark::DoNotOptimize(data.monsterRows.data());
    }
    bench.counters["monsterRows"] = static_cast<double>(data.monsterRows.size());
    // The total over the whole run, not divided by the iterations, so it grows with their number.
    bench.counters["reads"] = static_cast<double>(game.Proc().readCalls);
    sim::ResetProgramRecords();
}
BENCHMARK(BM_CurrentDungeonDataOnANewTurn);

// The dungeon block edits of one floor-start hook on the simulated game's
// working block.
void BM_DungeonEditsOfAFloorStart(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    game.EnterDungeon(2, 1);
    GameSnapshot& snapshot = TheGameSnapshot();
    snapshot.dungeonType = 2;
    snapshot.floorIndex = 1;
    snapshot.currentFloor = 1;
    ReadDungeonSectionTable(snapshot.dungeonSections,
                            game.Mem().Bytes(sim::kDefaultDungeonBlock.Value(), kDungeonHeaderSize),
                            sim::kDefaultDungeonBlock);
    std::array<std::uint16_t, 17> rowWords{};
    rowWords.fill(25);
    std::size_t writes = 0;
    for (auto _ : bench) {
        // Section 3 is filled with 17 words of 25 and then restored in every pass, so the restore
        // follows the same fill each time.
        FillSection3Rows(rowWords);
        RestoreSection3Rows(RowSource::kFloorsOwn);
        RestoreSection4Rows(RowSource::kFloorsOwn);
        SetSection7Rows(RowSource::kDefault);
        UpdateMonsterPopWeightTotal();
        UpdateItemCategoryTotal();
        SetFloorByte15BC(20);
        WriteSection14Record(0);
        benchmark::DoNotOptimize(PickFloorMonsterPop(2, 1, 0, DataSource::kGame));
        // Read before the log is cleared, so the count covers one pass alone and the counter
        // reports the last one. Without the clearing, the log would grow with the iterations.
        writes = game.WriteLog().size();
        game.ClearWriteLog();
    }
    bench.counters["writes"] = static_cast<double>(writes);
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_DungeonEditsOfAFloorStart);

}  // namespace
