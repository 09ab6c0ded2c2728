// The game state document of "/api/info" as its job builds it inside the
// frozen tick: a full inventory of 20 items, two of them pots of 10, every
// record read from the simulated game.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "game/records/inventory_mirror.h"
#include "game/records/item_record.h"
#include "net/http/info_json.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

namespace {

void BM_BuildInfoJson(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    sim::BenchGame fixture;
    sim::Game& game = fixture.Sim();
    game.EnterDungeon(2, 5);
    std::uint32_t next = 300;
    for (std::uint32_t row = 0; row < 20; ++row) {
        const std::uint32_t index = next++;
        if (row < 2) {
            std::array<sim::GameAddress, 10> inside{};
            for (auto& content : inside) {
                game.Item(next).Kind(156).Set(game::ItemRecord::kFlags, 1);
                content = game.Record(next++);
            }
            game.Item(index).Kind(387).Number(0).Contents({inside[0], inside[1], inside[2], inside[3], inside[4],
                                                           inside[5], inside[6], inside[7], inside[8], inside[9]});
        } else {
            game.Item(index).Kind(static_cast<std::uint16_t>(row)).Number(3).Seals({1, 2, 3, 4})
                .Set(game::ItemRecord::kSealCapacity, 8);
        }
        game.Item(index).InInventory(row);
    }
    game::ReadInventoryMirror();
    for (auto _ : bench) benchmark::DoNotOptimize(net::BuildInfoJson());
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_BuildInfoJson)->Unit(benchmark::kMicrosecond);

}  // namespace
