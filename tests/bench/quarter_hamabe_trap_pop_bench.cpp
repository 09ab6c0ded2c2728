// QHFrightNight's trap and house tables in the driver's tick on floor 60 of a
// type-16 dungeon: the first floor-start tick after the menu selects the hack
// (house support kinds 9-15 and the trap table built, the trap table merged
// and written), and the floor-start ticks that follow while the turn counter
// is 0 (the tables built already, the trap table written again). Against the
// hack whose two table slots are the base's, for this share alone.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/quarter_hamabe.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;

class FrightNightWithoutTrapAndHouseTables : public FrightNight {
public:
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
    void SetMonsterHousePopData() override { hack::VeyraHack::SetMonsterHousePopData(); }
};

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 60;

template <typename Hack>
void BM_QHFrightNightTablesFirstFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_QHFrightNightTablesFirstFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightTablesFirstFloorStartTick, FrightNightWithoutTrapAndHouseTables)
    ->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_QHFrightNightTablesLaterFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_QHFrightNightTablesLaterFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightTablesLaterFloorStartTick, FrightNightWithoutTrapAndHouseTables)
    ->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_QHFrightNightTablesNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_QHFrightNightTablesNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QHFrightNightTablesNewTurnTick, FrightNightWithoutTrapAndHouseTables)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
