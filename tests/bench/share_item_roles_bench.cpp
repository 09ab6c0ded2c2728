// ShareItem3-Grass, ShareItem4-Weapon and ShareState-Weapon on a full floor
// 20 of their dungeon (type 16): 60 monsters, 200 items. The whole frozen
// tick with its game reads and writes: the floor start as the first tick
// after the menu selects each class (weights, drops, house rows, the
// monster and item tables), and ticks of new turns after it; against the
// base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/cooperate/share_item/share_item3_grass.h"
#include "hacks/cooperate/share_item/share_item4_weapon.h"
#include "hacks/cooperate/share_state_weapon.h"

namespace {

using sim::MarkedFloorRun;
using Grass3 = hacks::VeyraHackShareItem3Grass;
using Weapon4 = hacks::VeyraHackShareItem4Weapon;
using StateWeapon = hacks::VeyraHackShareStateWeapon;

constexpr auto kRoleMonsters = sim::MonsterIdsOfFamilies(60, 130);
constexpr std::uint16_t kRoleItems[] = {3, 17, 50, 81, 99, 129, 160, 192, 204, 357, 390, 401};

constexpr sim::FullFloor kRoleFullFloor{.type = 16, .floor = 20, .monsterIds = kRoleMonsters,
                                        .itemKinds = kRoleItems, .wornWeapon = 3, .wornShield = 50};

template <typename Hack>
void BM_ShareRoleFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kRoleFullFloor);
}

template <typename Hack>
void BM_ShareRoleNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kRoleFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ShareRoleFloorStartTick, Grass3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareRoleFloorStartTick, Weapon4)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareRoleFloorStartTick, StateWeapon)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareRoleFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareRoleNewTurnTick, Grass3)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareRoleNewTurnTick, StateWeapon)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShareRoleNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
