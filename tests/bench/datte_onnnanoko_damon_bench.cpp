// DatteOnnnanokoDamon on a full floor 30 of a type-16 dungeon: 60 monsters, 200 items of the kinds its item rules
// change. The whole frozen tick (the view, the snapshot and the driver's step, the write-out of its 455 cached
// statuses among them) with its game reads and writes: ticks of new turns after the floor start, and the floor
// start; against the class without its object rules, the class without its statuses and the base hack. Then the
// status write-out alone, as the driver makes it every tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/datte_onnnanoko_damon.h"
#include "status_store_timing.h"

namespace {

using sim::MarkedFloorRun;
using Datte = hacks::VeyraHackDatteOnnnanokoDamon;

constexpr auto kDatteBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kDatteBenchItems[] = {45, 55, 71, 50, 100, 131, 150, 399, 359, 366, 181, 3, 220};

constexpr sim::FullFloor kDatteBenchFullFloor{.type = 16, .floor = 30, .monsterIds = kDatteBenchMonsters,
                                              .itemKinds = kDatteBenchItems, .wornWeapon = 3, .wornShield = 55};

// The class storing no statuses: the driver writes none out.
class DatteWithoutStatuses : public Datte {
public:
    void Cds1MonsterStatus() override {}
};

template <typename Hack>
void BM_DatteNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kDatteBenchFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_DatteFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kDatteBenchFullFloor);
}

void BM_DatteStatusWriteOut(benchmark::State& bench) { sim::TimeStatusStoreWrite<Datte>(bench); }
void BM_DatteStatusBuild(benchmark::State& bench) { sim::TimeStatusBuilder<Datte>(bench); }

BENCHMARK_TEMPLATE(BM_DatteNewTurnTick, Datte)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DatteNewTurnTick, sim::WithoutObjectRules<Datte>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DatteNewTurnTick, DatteWithoutStatuses)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DatteNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DatteFloorStartTick, Datte)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DatteFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DatteStatusWriteOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DatteStatusBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
