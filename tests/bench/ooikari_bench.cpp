// Ooikari in the driver's tick on floor 42 of a type-16 dungeon: the floor
// start (the Cds1 series: section rows, floor words, the statuses stored and
// written, the houses), a tick of the same turn and a new-turn tick (the
// Cds2 and Cds3 hooks), against the base hack for the hack's own share; and
// the status store's write-out alone, which every tick makes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/records/obj_table.h"
#include "hacks/monster/ooikari.h"
#include "hacks/monster/ooikari_easy.h"
#include "tick_timing.h"

namespace {

using Ooikari = hacks::VeyraHackOoikari;
using OoikariEasy = hacks::VeyraHackOoikariEasy;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 42;

template <typename Hack>
void BM_OoikariFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_OoikariFloorStartTick, Ooikari)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFloorStartTick, OoikariEasy)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The floor started and its first turn ticked, then ticks of that turn.
template <typename Hack>
void BM_OoikariSameTurnTick(benchmark::State& bench) {
    sim::TimeSameTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_OoikariSameTurnTick, Ooikari)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_OoikariNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_OoikariNewTurnTick, Ooikari)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The statuses the floor start stored, written as each tick writes them:
// the region held in the tick's view, nothing differing after the first.
void BM_OoikariStatusStoreWrite(benchmark::State& bench) {
    sim::OnDeepFloor(kType, kFloor, 0, [&](sim::Game& game) {
        std::optional<Ooikari> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        sim::Process& process = game.Proc();
        const int readsBefore = process.readCalls;
        const int writesBefore = process.writeCalls;
        std::int64_t runs = 0;
        for (auto _ : bench) {
            const game::ObjTableView view;
            hack->monsterStatus.HoldRegionInView();
            hack->monsterStatus.WriteToGame();
            ++runs;
        }
        const double n = static_cast<double>(runs > 0 ? runs : 1);
        bench.counters["statuses"] = static_cast<double>(hack->monsterStatus.Statuses().size());
        bench.counters["reads/tick"] = (process.readCalls - readsBefore) / n;
        bench.counters["writes/tick"] = (process.writeCalls - writesBefore) / n;
    });
}
BENCHMARK(BM_OoikariStatusStoreWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
