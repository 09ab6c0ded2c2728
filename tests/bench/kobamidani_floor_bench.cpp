// The Kobamidani pair's floor start in the driver's tick as the menu selects
// the hack, on a type-16 dungeon: floor 15 (drawn map variants), floor 40
// and floor 99 (the last floor's rows). Against the same class with the
// base's map and item hooks, for the floor rules' own share. Then the
// new-turn tick on floor 40 at which Kobamidani30 moves the game to floor 99.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"
#include "tick_timing.h"

namespace {

using Kobamidani = hacks::VeyraHackKobamidani;
using Kobamidani30 = hacks::VeyraHackKobamidani30;

// The class with the base's floor-start map and item hooks.
template <typename Hack>
class WithoutKobamidaniFloorRules : public Hack {
public:
    void Cds1Map() override { hack::VeyraHackNormalHackBase::Cds1Map(); }
    void Cds1Item() override { hack::VeyraHackNormalHackBase::Cds1Item(); }
};

constexpr std::uint8_t kKobamidaniType = 16;

template <typename Hack, std::uint16_t floor>
void BM_KobamidaniFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kKobamidaniType, floor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_KobamidaniFloorStart, Kobamidani, 15)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniFloorStart, WithoutKobamidaniFloorRules<Kobamidani>, 15)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniFloorStart, Kobamidani, 40)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniFloorStart, WithoutKobamidaniFloorRules<Kobamidani>, 40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniFloorStart, Kobamidani30, 99)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniFloorStart, WithoutKobamidaniFloorRules<Kobamidani30>, 99)
    ->Unit(benchmark::kMicrosecond);

// A new-turn tick on floor 40 after the floor start: Kobamidani30 moves the
// game to floor 99 (each run back on floor 40, untimed), Kobamidani100 keeps
// the floor.
template <typename Hack>
void BM_KobamidaniEndOfRunTick(benchmark::State& bench) {
    sim::TimeFloorMovingTicks<Hack>(bench, kKobamidaniType, 40);
}
BENCHMARK_TEMPLATE(BM_KobamidaniEndOfRunTick, Kobamidani30)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KobamidaniEndOfRunTick, Kobamidani)->Unit(benchmark::kMicrosecond);

}  // namespace
