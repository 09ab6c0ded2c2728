// Trap data and technique flags as a hack's hooks use them inside the tick:
// the trap data applied to every trap of a floor, the technique flags
// changed and counted, and the attack formula.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "game/data/battle_formulas.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/record_field.h"
#include "support/program_records.h"

using namespace game;

namespace {

void BM_TrapDataOnAFloorOfFiftyTraps(benchmark::State& bench) {
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
    std::array<ObjRecordBuffer, 50> records{};
    std::array<ObjExtBuffer, 50> extensions{};
    for (auto _ : bench) {
        WriteBackMask masks = 0;
        for (std::size_t k = 0; k < records.size(); ++k) {
            masks |= ApplyTrapDataToObject(ObjView(records[k]), ObjExtView(extensions[k]),
                                           static_cast<std::uint16_t>(4 + k % 36), HiddenTrap::kKeep);
        }
        benchmark::DoNotOptimize(masks);
    }
    sim::ResetProgramRecords(&sim::SyntheticDataResource());
}
BENCHMARK(BM_TrapDataOnAFloorOfFiftyTraps);

void BM_TechniqueFlagsAndAttack(benchmark::State& bench) {
    HigiFlags flags{};
    int sum = 0;
    for (auto _ : bench) {
        for (std::uint16_t id = 256; id <= 333; ++id) ChangeHigiFlag(flags, id, HigiFlagOp::kSet);
        sum += CountHigiFlags(flags) + AttackValueOf(30, 5, 12, 8);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TechniqueFlagsAndAttack);

}  // namespace
