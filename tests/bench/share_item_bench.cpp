// The ShareItem and ShareItem-Short pairs in the driver's tick as the menu
// selects them: the floor start (weights, item tables of each side, the
// Short pair's count pairs and type 15's monsters), an ordinary new-turn
// tick, and the Short pair's tick that moves floor 40 to floor number 99.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "hacks/cooperate/share_item/share_item_shield.h"
#include "hacks/cooperate/share_item/share_item_short_weapon.h"
#include "hacks/cooperate/share_item/share_item_weapon.h"
#include "tick_timing.h"

namespace {

using Weapon = hacks::VeyraHackShareItemWeapon;
using Shield = hacks::VeyraHackShareItemShield;
using ShortWeapon = hacks::VeyraHackShareItemShortWeapon;

constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kItti = 31;

template <typename Hack, std::uint8_t type>
void BM_ShareItemFloorStart(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, type, 20, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_ShareItemFloorStart, Weapon, kUraHakuja)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareItemFloorStart, Shield, kItti)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareItemFloorStart, ShortWeapon, kUraHakuja)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_ShareItemNewTurn(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kUraHakuja, 20);
}
BENCHMARK_TEMPLATE(BM_ShareItemNewTurn, Weapon)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareItemNewTurn, ShortWeapon)->Unit(benchmark::kMicrosecond);

// A new-turn tick on floor 40 after the floor start: the floor number moves
// to 99 (each run back on 40, untimed).
void BM_ShareItemShortJumpTick(benchmark::State& bench) {
    sim::TimeFloorMovingTicks<ShortWeapon>(bench, kUraHakuja, 40);
}
BENCHMARK(BM_ShareItemShortJumpTick)->Unit(benchmark::kMicrosecond);

}  // namespace
