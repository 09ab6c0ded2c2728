// SkillFlashing on a full floor 30 of a type-16 dungeon: 60 monsters and 200
// new items (weapons, shields, bracelet 103, staffs, pots), 40 stamped loose
// weapons with seals to strip. A tick at each new turn, the game recording a
// monster of family 73 at level 3 in the hero's record before each and the
// hero knowing nothing, so that every tick learns 312 and adds its message;
// the whole frozen tick with its game reads and writes, against the class
// with the base's object hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/skill/skill_flashing.h"
#include "learning_bench.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using SkillFlashing = hacks::VeyraHackSkillFlashing;

constexpr auto kSkillFlashingBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kSkillFlashingBenchItems[] = {4, 10, 13, 37, 49, 59, 103, 146, 191, 352, 371, 390, 401, 566};
constexpr std::uint16_t kSkillFlashingBenchSealed[] = {4, 7, 49};
constexpr std::uint8_t kSkillFlashingBenchSeals[] = {2, 3, 22, 61, 9};

constexpr sim::FullFloor kSkillFlashingBenchFloor{
    .type = 16, .floor = 30, .monsterIds = kSkillFlashingBenchMonsters, .itemKinds = kSkillFlashingBenchItems,
    .wornWeapon = 37, .wornShield = 49, .sealedWeaponKinds = kSkillFlashingBenchSealed,
    .weaponSeals = kSkillFlashingBenchSeals, .sealedItems = sim::SealedItems::kStamped};

template <typename Hack>
void BM_SkillFlashingNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kSkillFlashingBenchFloor, MarkedFloorRun::kNewTurns,
                                        sim::RecordMonsterForgetTechniques);
}

BENCHMARK_TEMPLATE(BM_SkillFlashingNewTurn, SkillFlashing)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingNewTurn, sim::WithoutObjectRules<SkillFlashing>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
