// SkillFlashingHard on a full floor 70 of a type-16 dungeon: 60 monsters of
// families 73-132 (the shopkeepers and the named monsters among them), 200
// new items of the kinds its item rules change, 40 stamped loose weapons with
// seals to strip. The whole frozen tick with its game reads and writes:
// - FloorStartTick: the first tick after the menu selects the hack, so each
//   run also pays what the hack builds once (its statuses, the items' caches);
// - LaterFloorStartTick: the floor start at a floor change under a hack that
//   started a floor before, as the player meets it at every floor: the game as
//   built again (new records, the statuses and patches as the game gave them);
// - NewTurnTick: ticks of new turns, each learning 312 from a recorded monster;
// against the class without its object rules, the class without its statuses
// (the 153 listed ones, the others stored first, and their write-out), the
// class it derives from and the base hack. Then the status builder and
// write-out alone.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/skill/skill_flashing.h"
#include "learning_bench.h"
#include "status_store_timing.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Hard = hacks::VeyraHackSkillFlashingHard;

constexpr auto kHardBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kHardBenchItems[] = {6, 10, 53, 61, 76, 69, 4, 103, 352, 371, 390, 397, 150, 566};
constexpr std::uint16_t kHardBenchSealed[] = {2, 27, 64};
constexpr std::uint8_t kHardBenchSeals[] = {2, 3, 22, 61, 9};

constexpr sim::FullFloor kHardBenchFloor{
    .type = 16, .floor = 70, .monsterIds = kHardBenchMonsters, .itemKinds = kHardBenchItems, .wornWeapon = 2,
    .wornShield = 49, .sealedWeaponKinds = kHardBenchSealed, .weaponSeals = kHardBenchSeals,
    .sealedItems = sim::SealedItems::kStamped};

// The class storing no statuses: the driver writes none out.
class HardWithoutStatuses : public Hard {
public:
    void Cds1MonsterStatus() override {}
};

template <typename Hack>
void BM_SkillFlashingHardFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kHardBenchFloor);
}

template <typename Hack>
void BM_SkillFlashingHardLaterFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kHardBenchFloor);
}

template <typename Hack>
void BM_SkillFlashingHardNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kHardBenchFloor, MarkedFloorRun::kNewTurns,
                                        sim::RecordMonsterForgetTechniques);
}

void BM_SkillFlashingHardStatusBuild(benchmark::State& bench) { sim::TimeStatusBuilder<Hard>(bench); }
void BM_SkillFlashingHardStatusWriteOut(benchmark::State& bench) { sim::TimeStatusStoreWrite<Hard>(bench); }

BENCHMARK_TEMPLATE(BM_SkillFlashingHardFloorStartTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardFloorStartTick, HardWithoutStatuses)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardFloorStartTick, hacks::VeyraHackSkillFlashing)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardLaterFloorStartTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardLaterFloorStartTick, HardWithoutStatuses)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardLaterFloorStartTick, hacks::VeyraHackSkillFlashing)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardLaterFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardNewTurnTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardNewTurnTick, sim::WithoutObjectRules<Hard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SkillFlashingHardNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillFlashingHardStatusBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillFlashingHardStatusWriteOut)->Unit(benchmark::kMicrosecond);

}  // namespace
