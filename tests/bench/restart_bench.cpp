// One restart snapshot against the simulated game: all 512 records read
// for the companions, and a full inventory of 20 pots of 10 contents each
// (220 item records). The file write is left out (its own benchmark).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "game/attach/after_release.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "ui/restart/restart_manager.h"

namespace {

void FillInventory(sim::Game& game) {
    for (std::uint32_t row = 0; row < 20; ++row) {
        const std::uint32_t pot = 100 + 11 * row;
        for (std::uint32_t k = 0; k < 10; ++k) game.Item(pot + 1 + k).Kind(5).Number(static_cast<std::int32_t>(k));
        const auto at = [&](std::uint32_t k) { return game.Record(pot + 1 + k); };
        game.Item(pot).Kind(390).Number(10).Contents({at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)})
            .InInventory(row);
    }
}

void BM_RestartSnapshot(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        FillInventory(fixture.Sim());
        game::ReadGameSnapshot();
        std::size_t writes = 0;
        ui::RestartManager manager({{}, [&](const ui::RestartRecord&, const std::filesystem::path&, std::int32_t) {
                                        ++writes;
                                        return platform::FileWriteResult{true, {}};
                                    }},
                                   "$rst", 0);
        for (auto _ : bench) {
            manager.TakeSnapshot();
            // The write waits for the release; unchanged bytes are not written again.
            game::TheAfterRelease().Run({});
        }
        if (writes == 0 || manager.Record().inventory[19][10].kind != 390 ||
            manager.Record().inventory[19][9].kind != 5) {
            bench.SkipWithError("the inventory was not taken");
        }
        writes = 0;
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_RestartSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
