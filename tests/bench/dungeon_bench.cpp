// Re-reading and parsing the largest dungeon block from the simulated game,
// as CurrentDungeonData does on every new turn.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/attach/game_process_state.h"
#include "app/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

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
        snapshot.floorTurns = ++turn;
        CurrentDungeonData(data, 10);
        benchmark::DoNotOptimize(data.monsterRows.data());
    }
    bench.counters["monsterRows"] = static_cast<double>(data.monsterRows.size());
    bench.counters["reads"] = static_cast<double>(game.Proc().readCalls);
    sim::ResetProgramRecords();
}
BENCHMARK(BM_CurrentDungeonDataOnANewTurn);

}  // namespace
