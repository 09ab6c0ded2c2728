// The history's scan of the floor against the simulated game: 512 records
// read through one table read, a full floor of 150 monsters, 200 items and
// 20 traps, all listed and marked before (the scan of every later tick).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/snapshot/game_snapshot.h"
#include "support/bench_game.h"
#include "support/program_records.h"
#include "ui/history/history_records.h"

namespace {

void FillFloor(sim::Game& game) {
    for (std::uint32_t k = 0; k < 150; ++k) {
        game.Monster(100 + k, static_cast<std::uint16_t>(73 + k % 60))
            .Level(static_cast<std::uint16_t>(1 + k % 3))
            .At(static_cast<std::uint8_t>(1 + k % 50), static_cast<std::uint8_t>(1 + k / 50));
    }
    for (std::uint32_t k = 0; k < 200; ++k) {
        game.Item(300 + k).Kind(static_cast<std::uint16_t>(1 + k * 2)).Number(2).PlaceState(16).At(
            static_cast<std::uint8_t>(1 + k % 50), static_cast<std::uint8_t>(5 + k / 50));
    }
    for (std::uint32_t k = 0; k < 20; ++k) {
        game.Trap(260 + k, static_cast<std::uint16_t>(3 + k)).At(static_cast<std::uint8_t>(1 + k), 20);
    }
}

void BM_HistoryScan(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        FillFloor(fixture.Sim());
        game::TheGameSnapshot().floorTurns = 3;
        ui::HistoryFloorRecord record;
        record.Scan(ui::HistoryHackActive::kNo);
        record.seen = true;
        for (auto _ : bench) record.Scan(ui::HistoryHackActive::kNo);
        if (record.initialMonsters.size() != 150 || record.initialItems.size() != 200 ||
            record.initialTraps.size() != 20 || !record.appearedItems.empty()) {
            bench.SkipWithError("the floor was not listed exactly once");
        }
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_HistoryScan)->Unit(benchmark::kMicrosecond);

}  // namespace
