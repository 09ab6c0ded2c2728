#pragma once

// The shared frame of the per-object pass benchmarks: a simulated floor
// whose every pass sees a new turn, the pass timed with its game writes
// counted, and the floor's records read into buffers for timing hooks alone.
//
//   OnBenchFloor(FillFloor, [&](sim::Game& game) {
//       hack::VeyraHack hack;
//       TimeObjectPass(bench, game, hack);
//   });

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "support/bench_game.h"
#include "support/program_records.h"

namespace sim {

// Runs `body` with the game `fill` built and its snapshot read (the previous
// turn count 10); the program records are reset around it.
template <typename Fill, typename Body>
void OnBenchFloor(Fill fill, Body body) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        sim::Game& game = fixture.Sim();
        fill(game);
        game::ReadGameSnapshot();
        game::TheGameSnapshot().previousFloorTurns = 10;
        body(game);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}

// Times the hack's pass after a first one that writes and stamps what the
// game left undone; reports the game reads and writes of a pass.
inline void TimeObjectPass(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack) {
    hack.UpdateObjects();
    sim::Process& process = game.Proc();
    const int readsBefore = process.readCalls;
    const int writesBefore = process.writeCalls;
    std::int64_t passes = 0;
    for (auto _ : bench) {
        hack.UpdateObjects();
        ++passes;
        process.ClearWriteLog();
    }
    const auto perPass = [&](int calls) { return static_cast<double>(calls) / static_cast<double>(passes); };
    bench.counters["reads/pass"] = perPass(process.readCalls - readsBefore);
    bench.counters["writes/pass"] = perPass(process.writeCalls - writesBefore);
}

// Times `start` over the game's memory as built, restored before each run
// and followed by `prepare` (both untimed); reports the last run's game
// writes, reads and bytes written.
template <typename Start, typename Prepare = void (*)()>
void TimeOverBuiltGame(benchmark::State& bench, sim::Game& game, Start start, Prepare prepare = [] {}) {
    sim::Process& process = game.Proc();
    const sim::Memory built = game.Mem();
    int writes = 0;
    int reads = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        game.Mem() = built;
        prepare();
        game.ClearWriteLog();
        writes = process.writeCalls;
        reads = process.readCalls;
        bench.ResumeTiming();
        start();
    }
    bench.counters["writes"] = process.writeCalls - writes;
    bench.counters["reads"] = process.readCalls - reads;
    std::size_t bytes = 0;
    for (const sim::WriteRecord& write : process.writeLog) bytes += write.bytes.size();
    bench.counters["bytes"] = static_cast<double>(bytes);
}

// Whether the pass's writes go to the game as it makes them or staged, as
// the tick that starts a floor stages them.
enum class PassWrites : std::uint8_t { kDirect, kStaged };

// Times the pass over the game's records as built: the table is restored
// before each pass (untimed), so every pass sees every record anew; reports
// the game reads and writes of a pass.
inline void TimeFirstObjectPass(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack,
                                PassWrites writes = PassWrites::kDirect) {
    const game::GameAddress table = game.Record(0);
    const std::vector<std::uint8_t> built =
        game.Mem().Bytes(table, game::ObjTable::kRecordCount * game::ObjTable::kRecordSize);
    sim::Process& process = game.Proc();
    process.logWrites = false;
    int readCalls = 0;
    int writeCalls = 0;
    std::int64_t passes = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        game.Mem().SetBytes(table, built);
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        bench.ResumeTiming();
        if (writes == PassWrites::kStaged) {
            const game::StagedWrites staged;
            hack.UpdateObjects();
        } else {
            hack.UpdateObjects();
        }
        readCalls += process.readCalls - readsBefore;
        writeCalls += process.writeCalls - writesBefore;
        ++passes;
    }
    process.logWrites = true;
    bench.counters["reads/pass"] = static_cast<double>(readCalls) / static_cast<double>(passes);
    bench.counters["writes/pass"] = static_cast<double>(writeCalls) / static_cast<double>(passes);
}

// Times the pass of the tick after a first one that marks and stamps
// everything: the same turn.
inline void TimeSameTurnPass(benchmark::State& bench, sim::Game& game, hack::VeyraHack& hack) {
    hack.UpdateObjects();
    game::TheGameSnapshot().previousFloorTurns = game::TheGameSnapshot().floorTurns;
    TimeObjectPass(bench, game, hack);
}

// The table's records and their (zeroed) extension buffers as the pass
// offers them.
struct BufferedFloor {
    explicit BufferedFloor(sim::Game& game)
        : records(game::ObjTable::kRecordCount), exts(game::ObjTable::kRecordCount),
          addresses(game::ObjTable::kRecordCount) {
        for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
            addresses[k] = game.Record(k);
            const std::vector<std::uint8_t> bytes = game.Mem().Bytes(addresses[k], game::ObjLayout::kSize);
            std::copy(bytes.begin(), bytes.end(), records[k].begin());
        }
    }
    std::vector<game::ObjRecordBuffer> records;
    std::vector<game::ObjExtBuffer> exts;
    std::vector<game::GameAddress> addresses;
};

// Times the custom items' share of the pass alone: every registered item
// over the floor's records, already read into buffers.
inline void TimeBufferedItems(benchmark::State& bench, sim::Game& game, const hack::VeyraHack& hack) {
    BufferedFloor floor(game);
    // What the hooks read of the table comes from one read, as in the pass.
    const game::ObjTableView view;
    const auto pass = [&] {
        game::WriteBackMask all = 0;
        for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
            for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
                all |= entry.item->DispatchObj(entry.itemKind, floor.records[k], floor.exts[k], floor.addresses[k]);
            }
        }
        return all;
    };
    pass();
    for (auto _ : bench) benchmark::DoNotOptimize(pass());
}

}  // namespace sim
