// QHFrightNight's monster status work: its status builder into an emptied
// store and the store's write into the frozen game; its floor-start tick
// (the floor bytes, the patch and the statuses, about 450 keys) and its
// new-turn tick (the night patch, the pop mode and the drop of 216) on a
// deep floor, against the base hack for the hack's own share; and the
// new-turn hooks alone with the store's write, at night.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "status_store_timing.h"
#include "tick_timing.h"

namespace {

using FrightNight = hacks::VeyraHackQHFrightNight;
constexpr std::uint8_t kType = 16;
// Inside the bands of the drop and the night patches.
constexpr std::uint16_t kFloor = 95;

template <typename Hack>
void BM_QuarterHamabeStatusFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}

template <typename Hack>
void BM_QuarterHamabeStatusNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}

// The floor started; each run a new turn of the night.
void TimeNewTurnHooks(benchmark::State& bench, sim::NewTurnRun run) {
    constexpr std::uint32_t kNightTotalTurns = 1700;
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<FrightNight> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, kNightTotalTurns);
        sim::TimeNewTurnStatusHooks(bench, game, *hack, run, 1);
    });
}

void BM_QHFrightNightStatusNewTurnHooks(benchmark::State& bench) { TimeNewTurnHooks(bench, sim::NewTurnRun::kHooks); }
void BM_QHFrightNightStatusNewTurnStoreWriteOnly(benchmark::State& bench) {
    TimeNewTurnHooks(bench, sim::NewTurnRun::kStoreWriteOnly);
}

void BM_QHFrightNightStatusBuilder(benchmark::State& bench) { sim::TimeStatusBuilder<FrightNight>(bench); }
void BM_QHFrightNightStatusStoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<FrightNight>(bench); }

BENCHMARK(BM_QHFrightNightStatusBuilder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightStatusStoreWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightStatusNewTurnHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QHFrightNightStatusNewTurnStoreWriteOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusFloorStartTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusNewTurnTick, FrightNight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_QuarterHamabeStatusNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
