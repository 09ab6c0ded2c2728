// The QuarterHamabe chain's item lists at a floor start of dungeon type 16,
// floor 40: the control filled from its list, merged and written into the
// synthetic dungeon's lists (each shorter than its table, so reduced by
// groups), with the game reads and writes of one floor start. Then
// QHFrightNight's whole floor-start tick against the base hack's.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hack/pop_control.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "support/bench_game.h"
#include "support/custom_dungeon.h"
#include "support/program_records.h"
#include "support/synthetic_resource.h"
#include "tick_timing.h"

namespace {

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 40;

template <typename Hack>
void BM_QuarterHamabeItemListsAtFloorStart(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    {
        sim::BenchGame fixture;
        sim::CustomDungeon dungeon(fixture.Sim(), sim::DeepDungeonSpec(kType));
        dungeon.Enter(kFloor);
        Hack hack;
        sim::Process& process = fixture.Sim().Proc();
        process.logWrites = false;
        bool written = true;
        int reads = 0;
        int writes = 0;
        std::int64_t runs = 0;
        for (auto _ : bench) {
            const int readsBefore = process.readCalls;
            const int writesBefore = process.writeCalls;
            hack.SetItemPopControlData();
            written = hack.itemPop.WriteToGame(hack::PopWriteMoment::kFloorStart) && written;
            reads += process.readCalls - readsBefore;
            writes += process.writeCalls - writesBefore;
            ++runs;
        }
        if (!written) bench.SkipWithError("nothing written");
        const double n = static_cast<double>(runs > 0 ? runs : 1);
        bench.counters["reads/start"] = reads / n;
        bench.counters["writes/start"] = writes / n;
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemListsAtFloorStart, hacks::VeyraHackQuarterHamabe)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemListsAtFloorStart, hacks::VeyraHackQuarterHamabeHard)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeItemListsAtFloorStart, hacks::VeyraHackQHFrightNight)
    ->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_QuarterHamabeFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_QuarterHamabeFloorStartTick, hacks::VeyraHackQHFrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
