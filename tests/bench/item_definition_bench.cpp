// One item definition read from the game's live block, as a kind change or
// an item creation inside the tick reads it.

#include <benchmark/benchmark.h>

#include "game/attach/game_process_state.h"
#include "game/records/item_definition.h"
#include "game/records/item_tables.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

// Fills in the global process state by hand from the simulated game: the process handle and the
// data block address. Call it before anything reads with DataSource::kGame.
void OpenGame(sim::Host& host, sim::Game& game) {
    TheGameProcessState().process = host.OpenProcess(game.Pid());
    TheGameProcessState().dataBlockAddress = game.DataBlock();
}

void BM_ItemDefinitionFromTheGame(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::Host host;
    sim::Game game = sim::GameBuilder().Build(host);
    OpenGame(host, game);
    // Run ahead of the loop so that this one-off cost stays out of the time per definition.
    benchmark::DoNotOptimize(ItemKindTableCheck().ok);  // built once at start-up
    const std::uint16_t kinds[] = {1, 256, 390, 420, 608};
    std::size_t k = 0;
    for (auto _ : bench) {
        // The index cycles through the five kinds: k = 0 to 4 reads 1, 256, 390, 420, 608, and k =
        // 5 starts again at 1.
        const ItemDefinition definition(kinds[k++ % std::size(kinds)], DataSource::kGame);
        benchmark::DoNotOptimize(definition.buyPrice);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ItemDefinitionFromTheGame);

void BM_ItemKindTableCheckAtStartUp(benchmark::State& bench) {
    for (auto _ : bench) {
        // Reset inside the loop so that no pass starts from the records of the one before; the
        // reset's own cost is therefore part of the measured time.
        sim::ResetProgramRecords(&sim::SyntheticDataResource());
        benchmark::DoNotOptimize(ItemKindTableCheck().ok);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_ItemKindTableCheckAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
