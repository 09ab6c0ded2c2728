// TimeLimitMix on a full floor 20 of a type-15 dungeon and MixTimeAttack on
// one of type 27: 60 monsters, 200 items, 40 sealed weapons; ticks at each
// new turn after the floor start, each the whole frozen tick with its game
// reads and writes; against the classes with the base's object hooks and the
// base hack for the hacks' own share.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/mix_time_attack.h"
#include "hacks/limit/time_limit_mix.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kTimeLimitBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kTimeLimitBenchItems[] = {1, 20, 29, 50, 61, 81, 103, 129, 146, 157, 191, 220, 351, 390};
constexpr std::uint16_t kTimeLimitBenchWeapons[] = {1, 3, 12};
// Seal 32 for MixTimeAttack's turn rule.
constexpr std::uint8_t kTimeLimitBenchSeals[] = {32, 5};
constexpr std::uint16_t kTimeLimitBenchFloor = 20;

template <std::uint8_t kType>
constexpr sim::FullFloor kTimeLimitBenchFloorOf{.type = kType, .floor = kTimeLimitBenchFloor,
                                                .monsterIds = kTimeLimitBenchMonsters,
                                                .itemKinds = kTimeLimitBenchItems,
                                                .wornWeapon = 37, .wornShield = 49,
                                                .sealedWeaponKinds = kTimeLimitBenchWeapons,
                                                .weaponSeals = kTimeLimitBenchSeals};

template <typename Hack, std::uint8_t kType>
void BM_TimeLimitTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kTimeLimitBenchFloorOf<kType>, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_TimeLimitTick, hacks::VeyraHackTimeLimitMix, 15)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TimeLimitTick, sim::WithoutObjectRules<hacks::VeyraHackTimeLimitMix>, 15)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TimeLimitTick, hacks::VeyraHackMixTimeAttack, 27)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TimeLimitTick, sim::WithoutObjectRules<hacks::VeyraHackMixTimeAttack>, 27)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TimeLimitTick, hack::VeyraHack, 27)->Unit(benchmark::kMicrosecond);

}  // namespace
