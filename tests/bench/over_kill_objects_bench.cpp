// OverKill on a full floor 20 of a type-27 dungeon: 60 monsters (shopkeepers
// and enemies), 200 items of which weapons, shields, arrows, pots and Ereki
// boxes, 40 loose weapons with sixteen seals to swap. The first pass with
// every record new (staged as at a floor start), and ticks at each new turn
// after the monsters are marked; against the class with the base's object
// hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/over_kill.h"

namespace {

constexpr auto kOverKillBenchMonsters = sim::MonsterIdsOfFamilies(73, 90);
constexpr std::uint16_t kOverKillBenchItems[] = {2, 50, 131, 397, 420, 99, 3, 61, 67, 191};
constexpr std::uint16_t kOverKillBenchWeapons[] = {2, 3, 50};
constexpr std::uint8_t kOverKillBenchSeals[] = {0x33, 0x20, 0x30, 0x2E, 0x03, 0x02, 0x2B, 0x05,
                                                0x06, 0x08, 0x13, 0x17, 0x07, 16, 57, 78};

constexpr sim::FullFloor kOverKillBenchFloor{.type = 27, .floor = 20, .monsterIds = kOverKillBenchMonsters,
                                             .itemKinds = kOverKillBenchItems, .wornWeapon = 2, .wornShield = 50,
                                             .sealedWeaponKinds = kOverKillBenchWeapons,
                                             .weaponSeals = kOverKillBenchSeals};

template <typename Hack>
void BM_OverKillFirstPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kOverKillBenchFloor, [](Hack& hack) { hack.Init(); },
                                 sim::PassWrites::kStaged);
}
template <typename Hack>
void BM_OverKillNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kOverKillBenchFloor, sim::MarkedFloorRun::kNewTurns);
}

using OverKill = hacks::VeyraHackOverKill;
using OverKillBaseHooks = sim::WithoutObjectRules<hacks::VeyraHackOverKill>;

BENCHMARK_TEMPLATE(BM_OverKillFirstPass, OverKill)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillFirstPass, OverKillBaseHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillFirstPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillNewTurnTick, OverKill)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillNewTurnTick, OverKillBaseHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
