// Isekai's floor start in the driver's tick as the menu selects the hack, on
// a type-16 dungeon: floor 22 (the section-9 variant and a section-4 word),
// floor 37 (the monster table's own floors) and floor 70 (the prize and hall
// floor). Against the same class with the base's floor-start patches and
// tables, for this share alone; and the repeated floor-start tick while the
// turn counter stays 0.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/reproduce/isekai.h"
#include "tick_timing.h"

namespace {

using Isekai = hacks::VeyraHackIsekai;

// The class with the base's floor-start patches and tables.
class WithoutIsekaiFloorRules : public Isekai {
public:
    void Cds1Trap() override { hack::VeyraHack::Cds1Trap(); }
    void Cds1Item() override { hack::VeyraHack::Cds1Item(); }
    void Cds1Map() override { hack::VeyraHack::Cds1Map(); }
    void Cds1MonsterStatus() override { hack::VeyraHack::Cds1MonsterStatus(); }
    void Cds1MonsterAttack() override { hack::VeyraHack::Cds1MonsterAttack(); }
    void Cds1House() override { hack::VeyraHack::Cds1House(); }
    void SetMonsterPopControlData() override { hack::VeyraHack::SetMonsterPopControlData(); }
    void SetTrapPopControlData() override { hack::VeyraHack::SetTrapPopControlData(); }
    void SetItemPopControlData() override { hack::VeyraHack::SetItemPopControlData(); }
};

constexpr std::uint8_t kIsekaiType = 16;

template <typename Hack, std::uint16_t floor>
void BM_IsekaiFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kIsekaiType, floor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_IsekaiFloorStart, Isekai, 22)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiFloorStart, WithoutIsekaiFloorRules, 22)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiFloorStart, Isekai, 37)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiFloorStart, WithoutIsekaiFloorRules, 37)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiFloorStart, Isekai, 70)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiFloorStart, WithoutIsekaiFloorRules, 70)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_IsekaiRepeatedFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kIsekaiType, 37, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_IsekaiRepeatedFloorStart, Isekai)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_IsekaiRepeatedFloorStart, WithoutIsekaiFloorRules)->Unit(benchmark::kMicrosecond);

}  // namespace
