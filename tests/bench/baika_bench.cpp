// Baika on a full floor 60 of a type-15 dungeon: 60 monsters, 200 items of the kinds its item rules change, a
// worn weapon and shield. The floor start (its tables and about 455 statuses), ticks of the same turn and of new
// turns, each the whole frozen tick with its game reads and writes, against the class without its object rules
// and the base hack; and the status store's write-out alone, as every tick makes it.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/baika.h"
#include "status_store_timing.h"

namespace {

using sim::MarkedFloorRun;
using Baika = hacks::VeyraHackBaika;

constexpr auto kBaikaBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Weapons, shields, the cut and the drawn bracelets, arrows, a staff, a pot and others.
constexpr std::uint16_t kBaikaBenchItems[] = {2, 19, 37, 49, 57, 99, 100, 129, 352, 388, 192, 160};
constexpr sim::FullFloor kBaikaBenchFullFloor{.type = 15, .floor = 60, .monsterIds = kBaikaBenchMonsters,
                                              .itemKinds = kBaikaBenchItems, .wornWeapon = 19, .wornShield = 49};

using BaikaWithoutObjectRules = sim::WithoutObjectRules<Baika>;

template <typename Hack>
void BM_BaikaFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kBaikaBenchFullFloor);
}
template <typename Hack>
void BM_BaikaSameTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kBaikaBenchFullFloor, MarkedFloorRun::kSameTurn);
}
template <typename Hack>
void BM_BaikaNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kBaikaBenchFullFloor, MarkedFloorRun::kNewTurns);
}
void BM_BaikaStatusStoreWrite(benchmark::State& bench) { sim::TimeStatusStoreWrite<Baika>(bench); }
void BM_BaikaStatusBuilder(benchmark::State& bench) { sim::TimeStatusBuilder<Baika>(bench); }

BENCHMARK_TEMPLATE(BM_BaikaFloorStart, Baika)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaFloorStart, BaikaWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaSameTurnTick, Baika)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaSameTurnTick, BaikaWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaNewTurnTick, Baika)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaNewTurnTick, BaikaWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BaikaNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaikaStatusStoreWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaikaStatusBuilder)->Unit(benchmark::kMicrosecond);

}  // namespace
