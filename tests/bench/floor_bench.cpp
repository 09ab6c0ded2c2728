// Objects by position against the simulated game: moving an object between
// two chains of the game's position index, and counting the objects of a
// type over the whole object table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/floor/object_positions.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

void ResetProgramRecords() { sim::ResetProgramRecords(&sim::SyntheticDataResource()); }

// The game's handle open and its table known, as inside a tick.
void Open(sim::Host& host, sim::Game& game) {
    TheGameProcessState().process = host.OpenProcess(game.Pid());
    TheGameProcessState().objTableAddress = game.ObjTable();
}

// All 50 nodes in use: 25 objects chained at (3, 5) and 25 at (17, 2); the
// moved object is the first of (3, 5).
sim::Game BuildFloor(sim::Host& host) {
    sim::Game game = sim::GameBuilder().Build(host);
    for (std::uint32_t half = 0; half < 2; ++half) {
        const std::uint8_t x = half == 0 ? 3 : 17;
        const std::uint8_t y = half == 0 ? 5 : 2;
        std::vector<std::pair<GameAddress, std::uint32_t>> nodes;
        for (std::uint32_t slot = half * 25; slot < half * 25 + 25; ++slot) {
            nodes.emplace_back(game.Item(300 + slot).Kind(100).At(x, y).WithExtRecord().Address(), slot);
        }
        game.ChainPositionNodes(x, y, nodes);
    }
    for (std::uint32_t k = 0; k < 150; ++k) game.Monster(100 + k, 57);
    return game;
}

void BM_MoveObjectToBetweenTwoChains(benchmark::State& bench) {
    ResetProgramRecords();
    sim::Host host;
    sim::Game game = BuildFloor(host);
    Open(host, game);
    const GameAddress object = game.Record(300);
    bool there = false;
    for (auto _ : bench) {
        const bool moved = there ? MoveObjectTo(object, 3, 5) : MoveObjectTo(object, 17, 2);
        if (!moved) bench.SkipWithError("not moved");
        there = !there;
        game.ClearWriteLog();
    }
    ResetProgramRecords();
}
BENCHMARK(BM_MoveObjectToBetweenTwoChains);

// A type none of the records has: every record is looked at.
void BM_HasObjectsMoreThanWholeTable(benchmark::State& bench) {
    ResetProgramRecords();
    sim::Host host;
    sim::Game game = BuildFloor(host);
    Open(host, game);
    for (auto _ : bench) benchmark::DoNotOptimize(HasObjectsMoreThan({2, 58, 0}));
    ResetProgramRecords();
}
BENCHMARK(BM_HasObjectsMoreThanWholeTable);

}  // namespace
