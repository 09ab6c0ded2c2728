// QHFrightNight's monster table in the driver's tick on floor 93 of a
// type-16 dungeon: the first floor start after the menu selects it (its 276
// rows appended, merged and the floor's rows written, with the rest of its
// floor start), and a later floor start (the table kept, the floor's rows
// written again). Against the hack whose table is the base's (none: the
// dungeon's own rows stay) for the table's own share, and the base hack.
// Then the table alone: filled, merged and written, outside the driver.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "hack/pop_control.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;

// The hack without its monster table.
class FrightNightWithoutTable : public FrightNight {
public:
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
};

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 93;

template <typename Hack>
void BM_QuarterHamabeMonsterTableFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_QuarterHamabeMonsterTableFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeMonsterTableFloorStartTick, FrightNightWithoutTable)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeMonsterTableFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_QuarterHamabeMonsterTableLaterFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_QuarterHamabeMonsterTableLaterFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeMonsterTableLaterFloorStartTick, FrightNightWithoutTable)
    ->Unit(benchmark::kMicrosecond);

// The slot, the merge and the write of the floor's rows, in the tick's view.
void BM_QuarterHamabeMonsterTableRebuilt(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<FrightNight> hack;
        sim::SelectAsMenu(hack);
        sim::Process& process = game.Proc();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t runs = 0;
        for (auto _ : bench) {
            const game::ObjTableView view;
            hack->SetMonsterPopControlData();
            hack->monsterPop.WriteToGame(hack::PopWriteMoment::kFloorStart);
            ++runs;
            bench.PauseTiming();
            process.ClearWriteLog();
            bench.ResumeTiming();
        }
        const double n = static_cast<double>(runs > 0 ? runs : 1);
        bench.counters["reads/run"] = (process.readCalls - readsBefore) / n;
        bench.counters["writes/run"] = (process.writeCalls - writesBefore) / n;
        bench.counters["merged_rows"] = static_cast<double>(hack->monsterPop.table.size());
    });
}
BENCHMARK(BM_QuarterHamabeMonsterTableRebuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
