// Naraku's monster, trap and item tables and its houses in the driver's tick
// on floor 40 of a type-16 dungeon: the first floor-start tick after the menu
// selects the hack (the four tables built, merged and written, the house
// kinds written from them), a repeated floor start (the built tables written
// again), and the new-turn ticks that follow. Against the hack whose four
// table slots are the base's, for this share alone; and a steady tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/naraku.h"
#include "tick_timing.h"

namespace {

using Naraku = hacks::VeyraHackNaraku;

class NarakuWithoutPopTables : public Naraku {
public:
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
    void SetItemPopControlData() override { hack::VeyraHack::SetItemPopControlData(); }
    void SetMonsterHousePopData() override { hack::VeyraHack::SetMonsterHousePopData(); }
};

constexpr std::uint8_t kNarakuType = 16;
constexpr std::uint16_t kNarakuFloor = 40;

template <typename Hack, sim::FloorStartRun Run>
void BM_NarakuPopFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kNarakuType, kNarakuFloor, Run);
}
BENCHMARK_TEMPLATE(BM_NarakuPopFloorStartTick, Naraku, sim::FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuPopFloorStartTick, NarakuWithoutPopTables, sim::FloorStartRun::kFirst)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuPopFloorStartTick, Naraku, sim::FloorStartRun::kRepeated)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuPopFloorStartTick, NarakuWithoutPopTables, sim::FloorStartRun::kRepeated)
    ->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_NarakuPopNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kNarakuType, kNarakuFloor);
}
BENCHMARK_TEMPLATE(BM_NarakuPopNewTurnTick, Naraku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuPopNewTurnTick, NarakuWithoutPopTables)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_NarakuPopSteadyTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kNarakuType, kNarakuFloor);
}
BENCHMARK_TEMPLATE(BM_NarakuPopSteadyTick, Naraku)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NarakuPopSteadyTick, NarakuWithoutPopTables)->Unit(benchmark::kMicrosecond);

}  // namespace
