// Treasure in the driver's tick as the menu selects it, on a type-16 dungeon:
// the first floor-start tick on a floor that may hide the golden stairs, and
// on a floor of a run (the run's tables); then ticks of the same turn and
// new-turn ticks while the run points the next floor number.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/reproduce/treasure.h"
#include "tick_timing.h"

namespace {

using Treasure = hacks::VeyraHackTreasure;

// Selected in the middle of a run.
class TreasureInRun : public Treasure {
public:
    TreasureInRun() { stage = 2; }
};
// The stairs taken at its first floor start.
class TreasureStairsTaken : public Treasure {
public:
    void OnFloorStart() override {
        Treasure::OnFloorStart();
        if (taken) return;
        taken = true;
        stage = 1;
    }
    bool taken = false;
};

constexpr std::uint8_t kTreasureType = 16;

template <typename Hack, std::uint16_t floor>
void BM_TreasureFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kTreasureType, floor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_TreasureFloorStart, Treasure, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreasureFloorStart, TreasureInRun, 30)->Unit(benchmark::kMicrosecond);

template <typename Hack, std::uint16_t floor>
void BM_TreasureSameTurnTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kTreasureType, floor);
}
BENCHMARK_TEMPLATE(BM_TreasureSameTurnTick, Treasure, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreasureSameTurnTick, TreasureInRun, 30)->Unit(benchmark::kMicrosecond);

template <typename Hack, std::uint16_t floor>
void BM_TreasureNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kTreasureType, floor);
}
BENCHMARK_TEMPLATE(BM_TreasureNewTurnTick, Treasure, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TreasureNewTurnTick, TreasureStairsTaken, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
