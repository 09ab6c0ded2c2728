// One tick's own work against the simulated game: attach, freeze, snapshot,
// release; and a read of the whole object table one record at a time.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "app/attach/game_process.h"
#include "app/attach/game_process_state.h"
#include "app/attach/game_tick_guard.h"
#include "app/memory/game_memory.h"
#include "app/snapshot/game_snapshot.h"
#include "game/data/game_data_resource.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

// A game in a dungeon with ten items in the inventory, pots among them.
sim::Game BuildPlayingGame(sim::Host& host) {
    sim::Game game = sim::GameBuilder().ThreadCount(15).Build(host);
    game.PlaceDungeonBlock(2);
    for (std::uint32_t row = 0; row < 10; ++row) {
        const std::uint32_t item = game.Record(300 + row);
        game.Mem().SetU8(item, 6);
        game.Mem().SetU16(item + 336, static_cast<std::uint16_t>(387 + row));
        game.Mem().SetU8(item + 470, static_cast<std::uint8_t>(row % 4));
        game.Mem().SetU32(game.Record(9) + 192 + 4 * row, item);
    }
    return game;
}

void ResetProgramRecords() {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}

void BM_AttachFreezeSnapshotRelease(benchmark::State& bench) {
    ResetProgramRecords();
    sim::Host host;
    BuildPlayingGame(host);
    GameProcess game(host);
    for (auto _ : bench) {
        GameTickGuard tick(game);
        tick.Freeze();
        benchmark::DoNotOptimize(TheGameSnapshot().heroHp);
    }
    ResetProgramRecords();
}
BENCHMARK(BM_AttachFreezeSnapshotRelease);

void BM_ReadObjTableRecordByRecord(benchmark::State& bench) {
    ResetProgramRecords();
    sim::Host host;
    sim::Game sim = BuildPlayingGame(host);
    TheGameProcessState().process = host.OpenProcess(sim.Pid());
    const std::uint32_t table = sim.ObjTable();
    std::array<std::uint8_t, 512> record{};
    for (auto _ : bench) {
        for (std::uint32_t k = 0; k < 512; ++k) {
            ReadGameMemory(table + 512 * k, record.data(), record.size());
            benchmark::DoNotOptimize(record.data());
        }
    }
    ResetProgramRecords();
}
BENCHMARK(BM_ReadObjTableRecordByRecord);

}  // namespace
