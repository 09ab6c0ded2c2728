// The Readjustment pair's floor, hero and technique rules in dungeon type 22,
// where each of them acts: ReadjustmentHard's floor start, its new-turn and
// same-turn ticks (caps, play-time limit, techniques, the ITEM byte, the
// seal trap), against the same class with the base's hero, item-turn and
// technique hooks for the hooks' own share; Readjustment's same-turn tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/reproduce/readjustment.h"
#include "tick_timing.h"

namespace {

constexpr std::uint8_t kType = 22;
constexpr std::uint16_t kFloor = 40;

// The class with the base's hero, new-turn item and technique hooks.
template <typename Hack>
class WithoutReadjustmentHooks : public Hack {
public:
    using Mask = hack::VeyraHack::Mask;
    Mask ObjConvertVeyra(game::ObjView obj, game::ObjExtView ext, game::GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertVeyra(obj, ext, objAddress);
    }
    void Cds3Item() override {}
    void ChangeHigi() override {}
};

using Readjustment = hacks::VeyraHackReadjustment;
using Hard = hacks::VeyraHackReadjustmentHard;

template <typename Hack>
void BM_ReadjustmentFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
template <typename Hack>
void BM_ReadjustmentNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
template <typename Hack>
void BM_ReadjustmentSameTurnTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kType, kFloor);
}

BENCHMARK_TEMPLATE(BM_ReadjustmentFloorStart, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentNewTurnTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentNewTurnTick, WithoutReadjustmentHooks<Hard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentSameTurnTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentSameTurnTick, WithoutReadjustmentHooks<Hard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ReadjustmentSameTurnTick, Readjustment)->Unit(benchmark::kMicrosecond);

}  // namespace
