// Onigokko on a full floor 60 of a type-15 dungeon: 60 monsters, 200 items of the kinds its item rules touch
// (staffs, blank scrolls, grass, a pot, the charm), a worn weapon and shield. The floor start and ticks of new
// turns (the monster rule's), each the whole frozen tick with its game reads and writes, against the class
// without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/escape/onigokko.h"

namespace {

using sim::MarkedFloorRun;
using Onigokko = hacks::VeyraHackOnigokko;

constexpr auto kOnigokkoBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kOnigokkoBenchItems[] = {352, 356, 385, 372, 215, 192, 148, 186, 389, 615, 2, 49};
constexpr sim::FullFloor kOnigokkoBenchFullFloor{.type = 15, .floor = 60, .monsterIds = kOnigokkoBenchMonsters,
                                                 .itemKinds = kOnigokkoBenchItems, .wornWeapon = 2,
                                                 .wornShield = 49};

using OnigokkoWithoutObjectRules = sim::WithoutObjectRules<Onigokko>;

template <typename Hack>
void BM_OnigokkoFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kOnigokkoBenchFullFloor);
}
template <typename Hack>
void BM_OnigokkoNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kOnigokkoBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_OnigokkoFloorStart, Onigokko)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigokkoFloorStart, OnigokkoWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigokkoFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigokkoNewTurnTick, Onigokko)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigokkoNewTurnTick, OnigokkoWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OnigokkoNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
