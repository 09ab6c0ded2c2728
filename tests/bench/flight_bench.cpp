// Flight on a full floor 60 of a type-15 dungeon: 60 monsters (family 102 among them), 200 new items of kinds its
// rules fill, redraw or recharge, a worn weapon and shield. The floor start (its tables, every item rebuilt), and
// ticks of new turns, each the whole frozen tick with its game reads and writes, against the class without its
// object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/flight.h"

namespace {

using sim::MarkedFloorRun;
using Flight = hacks::VeyraHackFlight;

constexpr auto kFlightBenchMonsters = sim::MonsterIdsOfFamilies(95, 132);
// Weapons and shields to fill, bracelets, pots, staffs, grass 172 and book 306.
constexpr std::uint16_t kFlightBenchItems[] = {2, 45, 80, 105, 387, 399, 352, 371, 172, 306, 191, 129};
constexpr sim::FullFloor kFlightBenchFullFloor{.type = 15, .floor = 60, .monsterIds = kFlightBenchMonsters,
                                               .itemKinds = kFlightBenchItems, .wornWeapon = 36,
                                               .wornShield = 73};

using FlightWithoutObjectRules = sim::WithoutObjectRules<Flight>;

template <typename Hack>
void BM_FlightFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kFlightBenchFullFloor);
}
template <typename Hack>
void BM_FlightNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kFlightBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_FlightFloorStart, Flight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FlightFloorStart, FlightWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FlightFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FlightNewTurnTick, Flight)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FlightNewTurnTick, FlightWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FlightNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
