// OverKillHard's floor start on a full floor (60 monsters, 200 items, 40
// sealed weapons), as the menu selects it and the driver runs it in one
// frozen tick: every floor-start hook, the cached statuses and the generated
// routines; the hooks without the statuses and pop tables, and the base
// hack on the same floor beside it.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/limit/over_kill_hard.h"

namespace {

constexpr auto kOverKillHardBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kOverKillHardBenchItems[] = {2, 30, 44, 60, 86, 111, 146, 164, 191, 366, 378, 390, 566};
constexpr std::uint16_t kOverKillHardBenchWeapons[] = {2, 30, 38, 51, 60, 74};
constexpr std::uint8_t kOverKillHardBenchSeals[] = {3, 8, 18, 20, 29, 36, 57, 58, 67, 68, 74, 82, 83, 84, 89, 16};

constexpr sim::FullFloor kOverKillHardBenchFloor{.type = 16, .floor = 60,
                                                 .monsterIds = kOverKillHardBenchMonsters,
                                                 .itemKinds = kOverKillHardBenchItems,
                                                 .wornWeapon = 2, .wornShield = 44,
                                                 .sealedWeaponKinds = kOverKillHardBenchWeapons,
                                                 .weaponSeals = kOverKillHardBenchSeals};

// The floor-start hooks alone: the statuses and pop tables left to the base.
class OverKillHardHooksOnly : public hacks::VeyraHackOverKillHard {
public:
    void Cds1MonsterStatus() override {}
    void SetMonsterPopControlData() override {}
    void SetTrapPopControlData() override {}
    void SetItemPopControlData() override {}
    void SetMonsterHousePopData() override {}
};

template <typename Hack>
void BM_OverKillHardFloorHooks(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kOverKillHardBenchFloor);
}
BENCHMARK_TEMPLATE(BM_OverKillHardFloorHooks, hacks::VeyraHackOverKillHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardFloorHooks, OverKillHardHooksOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OverKillHardFloorHooks, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
