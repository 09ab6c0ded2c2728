// The Readjustment pair's monster attacks: the new turn's staff kinds and
// trap byte in type 17, the hook alone inside the tick's view against the
// view alone.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/readjustment.h"
#include "tick_timing.h"

namespace {

using Readjustment = hacks::VeyraHackReadjustment;
constexpr std::uint8_t kAttacksType = 17;
// The second site drawn from its list, the first set by parity, both of the second family set.
constexpr std::uint16_t kAttacksFloor = 77;

void BM_ReadjustmentAttacksNewTurn(benchmark::State& bench) {
    sim::TimeNewTurnHooks<Readjustment>(bench, kAttacksType, kAttacksFloor,
                                        [](Readjustment& hack) { hack.Cds3MonsterAttack(); });
}
void BM_ReadjustmentAttacksNewTurnViewOnly(benchmark::State& bench) {
    sim::TimeNewTurnHooks<Readjustment>(bench, kAttacksType, kAttacksFloor, [](Readjustment&) {});
}

BENCHMARK(BM_ReadjustmentAttacksNewTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadjustmentAttacksNewTurnViewOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
