// NightmareMP's floor start in the driver's tick as the menu selects the
// hack, on a type-16 dungeon at floors 20 and 80, against the same class with
// the base's technique, item, map and house hooks, for the floor rules' own
// share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/nightmare_mp.h"
#include "tick_timing.h"

namespace {

using NightmareMP = hacks::VeyraHackNightmareMP;

// The class with the base's floor-start hooks for techniques, items, the map and houses.
class WithoutNightmareFloorRules : public NightmareMP {
public:
    void Cds1Higi() override { hack::VeyraHackNormalHackBase::Cds1Higi(); }
    void Cds1Item() override { hack::VeyraHackNormalHackBase::Cds1Item(); }
    void Cds1Map() override { hack::VeyraHackNormalHackBase::Cds1Map(); }
    void Cds1House() override { hack::VeyraHackNormalHackBase::Cds1House(); }
};

constexpr std::uint8_t kNightmareType = 16;

template <typename Hack, std::uint16_t floor>
void BM_NightmareMPFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kNightmareType, floor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_NightmareMPFloorStart, NightmareMP, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPFloorStart, WithoutNightmareFloorRules, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPFloorStart, NightmareMP, 80)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_NightmareMPFloorStart, WithoutNightmareFloorRules, 80)->Unit(benchmark::kMicrosecond);

}  // namespace
