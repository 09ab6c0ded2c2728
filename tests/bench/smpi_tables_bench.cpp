// The ShinsouMPI hacks' tables in the driver's tick: Hard's whole floor-start
// tick (the custom definitions, every Cds1 hook, the houses, the three tables
// filled and written, the store's write into the game), which the driver
// repeats while the floor's turn counter is 0; 106F's fill of its three
// tables (once per dungeon type); and 106F's tick at a new turn on floor 5000
// (its tables written anew, the new-turn hooks), against the base hack for
// the hack's own share.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "object_pass_timing.h"
#include "tick_timing.h"

namespace {

using Hard = hacks::VeyraHackShinsouMPIHard;
using H106F = hacks::VeyraHackSMPIH106F;

constexpr std::uint8_t kHardType = 16;
constexpr std::uint16_t kHardFloor = 67;
constexpr std::uint8_t k106FType = 23;
constexpr std::uint16_t k106FFloor = 5000;

void BM_SmpiHardFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hard>(bench, kHardType, kHardFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK(BM_SmpiHardFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_SmpiHardRepeatedFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hard>(bench, kHardType, kHardFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK(BM_SmpiHardRepeatedFloorStartTick)->Unit(benchmark::kMicrosecond);

void BM_Smpi106FFill(benchmark::State& bench) {
    sim::OnDeepFloor(k106FType, k106FFloor, 0, [&](sim::Game&) {
        std::optional<H106F> hack;
        sim::SelectAsMenu(hack);
        for (auto _ : bench) {
            hack->SetMonsterPopControlData();
            hack->SetTrapPopControlData();
            hack->SetItemPopControlData();
        }
        bench.counters["monster entries"] = static_cast<double>(hack->monsterPop.table.size());
    });
}
BENCHMARK(BM_Smpi106FFill)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_Smpi106FNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, k106FType, k106FFloor);
}
BENCHMARK_TEMPLATE(BM_Smpi106FNewTurnTick, H106F)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Smpi106FNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
