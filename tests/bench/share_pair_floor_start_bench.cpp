// ShareItemHard-Shield and ShareWeaponShield-Weapon on a full floor 95 of
// their dungeon (type 16): 60 monsters, 200 items. The whole frozen tick with
// its game reads and writes: the floor start under a hack that started a
// floor before (every status drawn, the attack operands, the item tables),
// and ticks of new turns after it; against the base hack. The twelve pots
// overflow the block's pot lists of five rows, so each new turn draws them
// anew: the one write of a new-turn tick.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/cooperate/share_item/share_item_hard_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_weapon.h"

namespace {

using sim::MarkedFloorRun;
using HardShield = hacks::VeyraHackShareItemHardShield;
using SwsWeapon = hacks::VeyraHackShareWeaponShieldWeapon;

constexpr auto kPairMonsters = sim::MonsterIdsOfFamilies(1, 120);
constexpr std::uint16_t kPairItems[] = {3, 17, 50, 81, 129, 192, 204, 357, 388, 401};

constexpr sim::FullFloor kPairFullFloor{.type = 16, .floor = 95, .monsterIds = kPairMonsters,
                                        .itemKinds = kPairItems, .wornWeapon = 3, .wornShield = 50};

template <typename Hack>
void BM_SharePairFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kPairFullFloor);
}

template <typename Hack>
void BM_SharePairNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPairFullFloor, MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_SharePairSameTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPairFullFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_SharePairFloorStartTick, HardShield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairFloorStartTick, SwsWeapon)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairNewTurnTick, HardShield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairNewTurnTick, SwsWeapon)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairSameTurnTick, HardShield)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairSameTurnTick, SwsWeapon)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SharePairSameTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
