// The tool's real tick (attach, snapshot, freeze, the hack window's driver
// step, release) on a full floor of dungeon type 15: the hero, 60 monsters,
// 200 items, 7 traps and the floor state, each with its extension record,
// packed in one array or scattered over eight heap regions. Each game call
// costs what it costs a real process (counted, added to the time), and the
// game calls and bytes and the allocations of a tick are reported.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "allocation_count.h"
#include "game/records/obj_table.h"
#include "hack/current_hack.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "support/attached_game.h"
#include "support/program_records.h"
#include "support/shell/full_floor.h"
#include "support/shell/tick_harness.h"
#include "support/wall_clock.h"

namespace {

// A system call and the copy: a few microseconds a call, as on Windows.
constexpr sim::Process::CallCost kRealCallCost{.perCallNs = 3000, .perKiBNs = 250};

// The game not attached yet, as the tick loop finds it.
class TickBenchGame : public sim::AttachedGameTest {
public:
    TickBenchGame() : AttachedGameTest(sim::Start::kGame) {}
    void TestBody() override {}
    sim::Game& Sim() { return game; }
    game::GameProcess& Process() { return gameProcess; }
};

void SelectHack(const hack::HackFactory& factory) {
    if (!hack::MakeCurrentHack(hack::TheHackContext(), factory, 0)) throw std::logic_error("hack refused");
}

enum class Case { kNoHack, kSteady, kFloorStart, kNewTurn };

void BM_GameTick(benchmark::State& bench, Case tickCase, sim::ExtLayout layout) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        TickBenchGame fixture;
        sim::Game& game = fixture.Sim();
        sim::FillFullFloor(game, layout);
        sim::Process& process = game.Proc();
        sim::TickHarness ticks(fixture.Process());
        if (tickCase == Case::kFloorStart) game.SetWorkArea(game::GameWorkArea::kFloorTurns, 0);
        const sim::Memory built = game.Mem();
        if (tickCase == Case::kSteady || tickCase == Case::kNewTurn) {
            SelectHack(hack::MakeFactory<hacks::VeyraHackMonsterPlusVeryHard>());
        }
        // The floor's first ticks.
        for (int k = 0; k < 3 && tickCase != Case::kFloorStart; ++k) sim::HackWindowTick(ticks);

        process.callCost = kRealCallCost;
        sim::Process::Counts total;
        std::uint16_t turn = sim::kFullFloorFirstTurn;
        std::uint64_t tickAllocations = 0;
        std::uint64_t tickAllocated = 0;
        for (auto _ : bench) {
            if (tickCase == Case::kFloorStart) {
                game.Mem() = built;
                SelectHack(hack::MakeFactory<hacks::VeyraHackMonsterPlusExtremeInsane>());
            } else if (tickCase == Case::kNewTurn) {
                game.SetWorkArea(game::GameWorkArea::kFloorTurns, ++turn);
            }
            game.ClearWriteLog();
            const bench::Allocations allocationsBefore = bench::AllocationsNow();
            const sim::Process::Counts before = process.CountsNow();
            const double start = sim::WallSeconds();
            sim::HackWindowTick(ticks);
            const double spent = sim::WallSeconds() - start;
            const sim::Process::Counts tick = process.CountsNow() - before;
            const bench::Allocations allocated = bench::AllocationsNow() - allocationsBefore;
            tickAllocations += allocated.count;
            tickAllocated += allocated.bytes;
            bench.SetIterationTime(spent + static_cast<double>(tick.spentNs) * 1e-9);
            total.reads += tick.reads;
            total.writes += tick.writes;
            total.bytesRead += tick.bytesRead;
            total.bytesWritten += tick.bytesWritten;
            total.spentNs += tick.spentNs;
        }
        const auto perTick = [&](double value) { return value / static_cast<double>(bench.iterations()); };
        bench.counters["reads"] = perTick(total.reads);
        bench.counters["writes"] = perTick(total.writes);
        bench.counters["KiB_read"] = perTick(static_cast<double>(total.bytesRead) / 1024);
        bench.counters["B_written"] = perTick(static_cast<double>(total.bytesWritten));
        bench.counters["calls_us"] = perTick(static_cast<double>(total.spentNs) / 1000);
        bench.counters["allocs"] = perTick(static_cast<double>(tickAllocations));
        bench.counters["KiB_allocated"] = perTick(static_cast<double>(tickAllocated) / 1024);
        process.callCost = {};
        hack::TheHackContext().hack.reset();
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}

// Each case with the records packed and scattered; the floor start, which
// copies the whole game back before each tick, runs fewer ticks.
const bool kRegistered = [] {
    struct Row {
        const char* name;
        Case tickCase;
        int iterations;
    };
    constexpr Row kRows[] = {
        {"steady_no_hack", Case::kNoHack, 0},
        {"steady_very_hard", Case::kSteady, 0},
        {"floor_start_extreme_insane", Case::kFloorStart, 30},
        {"new_turn_very_hard", Case::kNewTurn, 0},
    };
    for (const Row& row : kRows) {
        for (const auto& [layoutName, layout] : {std::pair{"packed", sim::ExtLayout::kPacked},
                                                 std::pair{"scattered", sim::ExtLayout::kScattered}}) {
            const std::string name = std::string("BM_GameTick/") + row.name + "/" + layoutName;
            benchmark::internal::Benchmark* bench =
                benchmark::RegisterBenchmark(name.c_str(), BM_GameTick, row.tickCase, layout);
            bench->UseManualTime()->Unit(benchmark::kMicrosecond);
            if (row.iterations > 0) bench->Iterations(row.iterations);
        }
    }
    return true;
}();

}  // namespace
