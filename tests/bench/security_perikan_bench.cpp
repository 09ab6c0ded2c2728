// SecurityPerikan on a full floor 20 of a type-15 dungeon: 60 monsters of
// the families 73 to 132 (shopkeepers, guards and Perikans among them), 200
// items of the kinds its rules change, and 40 weapons holding a doubled seal
// and seal 60. The floor-start tick with every monster new (the drops of 149
// types, the guard entries, the tables and the first pass), and ticks of new
// turns after it, each the whole frozen tick with its game reads and writes,
// against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/synthesis/security_perikan.h"

namespace {

using sim::MarkedFloorRun;
using SecurityPerikan = hacks::VeyraHackSecurityPerikan;

constexpr auto kSecurityPerikanBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSecurityPerikanBenchItems[] = {3,   29,  50,  60,  81,  130, 146,
                                                        157, 191, 220, 351, 390, 435, 567};
constexpr std::uint16_t kSecurityPerikanBenchWeapons[] = {2, 13, 24};
constexpr std::uint8_t kSecurityPerikanBenchSeals[] = {5, 5, 7, 60};

constexpr sim::FullFloor kSecurityPerikanBenchFloor{.type = 15, .floor = 20,
                                                    .monsterIds = kSecurityPerikanBenchMonsters,
                                                    .itemKinds = kSecurityPerikanBenchItems,
                                                    .wornWeapon = 2, .wornShield = 49,
                                                    .sealedWeaponKinds = kSecurityPerikanBenchWeapons,
                                                    .weaponSeals = kSecurityPerikanBenchSeals,
                                                    .layMore = sim::ForgetMonsters};

template <typename Hack>
void BM_SecurityPerikanFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kSecurityPerikanBenchFloor);
}

template <typename Hack>
void BM_SecurityPerikanNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSecurityPerikanBenchFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_SecurityPerikanFloorStart, SecurityPerikan)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SecurityPerikanFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SecurityPerikanNewTurn, SecurityPerikan)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SecurityPerikanNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
