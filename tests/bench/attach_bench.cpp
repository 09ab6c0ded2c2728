// One tick's own work against the simulated game: attach, freeze, snapshot,
// release; a read of the whole object table one record at a time; and field
// reads and stores through record views over a table's worth of records.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"

using namespace game;

namespace {

// A game in a dungeon with ten items in the inventory, pots among them.
sim::Game BuildPlayingGame(sim::Host& host) {
    sim::Game game = sim::GameBuilder().ThreadCount(15).Build(host);
    game.PlaceDungeonBlock(2);
    for (std::uint32_t row = 0; row < 10; ++row) {
        game.Item(300 + row)
            .Kind(static_cast<std::uint16_t>(387 + row))
            .Set(ItemRecord::kPotCount, row % 4)
            .InInventory(row);
    }
    return game;
}

void ResetProgramRecords() {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}

// The host's calls per steady tick, after the first tick has found the game.
void CountCallsPerTick(benchmark::State& bench, const sim::Host& host, const sim::Process& game) {
    const auto perTick = [](int count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
    bench.counters["processLists"] = perTick(host.processListCalls);
    bench.counters["windowLists"] = perTick(host.windowListCalls);
    bench.counters["threadLists"] = perTick(host.threadListCalls);
    bench.counters["windowChecks"] = perTick(host.windowDescribeCalls);
    bench.counters["opens"] = perTick(host.processOpens + host.threadOpens);
    bench.counters["reads"] = perTick(game.readCalls);
}

void BM_AttachFreezeSnapshotRelease(benchmark::State& bench) {
    ResetProgramRecords();
    sim::Host host;
    sim::Game sim = BuildPlayingGame(host);
    GameProcess game(host);
    const auto tick = [&] {
        GameTickGuard guard(game);
        benchmark::DoNotOptimize(guard.Freeze());
        benchmark::DoNotOptimize(TheGameSnapshot().hero.hp);
    };
    tick();
    // Counted from here on: the first tick's search is not a steady tick's.
    host.processListCalls = host.windowListCalls = host.threadListCalls = host.windowDescribeCalls = 0;
    host.processOpens = host.threadOpens = 0;
    sim.Proc().readCalls = 0;
    for (auto _ : bench) {
        tick();
        // The simulated host's log of suspend batches, kept for tests, must not grow.
        host.suspendBatches.clear();
    }
    CountCallsPerTick(bench, host, sim.Proc());
    ResetProgramRecords();
}
BENCHMARK(BM_AttachFreezeSnapshotRelease);

void BM_ReadObjTableRecordByRecord(benchmark::State& bench) {
    ResetProgramRecords();
    sim::Host host;
    sim::Game sim = BuildPlayingGame(host);
    TheGameProcessState().process = host.OpenProcess(sim.Pid());
    const GameAddress table = sim.ObjTable();
    ObjRecordBuffer record{};
    for (auto _ : bench) {
        for (std::uint32_t k = 0; k < 512; ++k) {
            ReadObjRecord(ObjRecordAddress(table, k), record);
            benchmark::DoNotOptimize(record.data());
        }
    }
    ResetProgramRecords();
}
BENCHMARK(BM_ReadObjTableRecordByRecord);

// What a per-object hook does to each record of a table held in one buffer:
// a few typed reads, a saturating store and an indexed one.
void BM_RecordViewFieldsOver512Records(benchmark::State& bench) {
    std::vector<std::uint8_t> table(512 * ObjLayout::kSize, 0);
    for (std::size_t k = 0; k < 512; ++k) table[k * ObjLayout::kSize] = static_cast<std::uint8_t>(k % 9);
    for (auto _ : bench) {
        std::uint32_t changed = 0;
        for (std::size_t k = 0; k < 512; ++k) {
            const ObjView record(table.data() + k * ObjLayout::kSize);
            if (record[ObjRecord::kType] == ObjType::kChara) {
                changed += record.Set(CharaRecord::kHp, record[CharaRecord::kHp] + 70000);
                changed += record.Set(CharaRecord::kStatusCounters[k % 25], record[LowByte(CharaRecord::kLevel)]);
            } else {
                changed += record.Set(ItemRecord::kNumber, record[ItemRecord::kNumber] - 1);
            }
        }
        benchmark::DoNotOptimize(changed);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordViewFieldsOver512Records);

}  // namespace
