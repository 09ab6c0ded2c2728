// YokeinaOsewaHard on a full floor 95 of a type-16 dungeon: 60 monsters of
// the families it changes and their neighbours, 200 new items. The floor-start
// tick (its status table, attack routines, texts and deep byte) as the whole
// frozen tick with its game reads and writes; against the class without its
// status and attack hooks and against the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/yokeina_osewa_hard.h"

namespace {

using YokeinaOsewaHard = hacks::VeyraHackYokeinaOsewaHard;

// The class with the base's status and attack hooks.
class YokeinaOsewaHardWithoutMonsterHooks : public YokeinaOsewaHard {
public:
    void Cds1MonsterStatus() override { hack::VeyraHack::Cds1MonsterStatus(); }
    void Cds1MonsterAttack() override { hack::VeyraHack::Cds1MonsterAttack(); }
};

constexpr auto kYokeinaOsewaBenchMonsters = sim::MonsterIdsOfFamilies(77, 143);
constexpr std::uint16_t kYokeinaOsewaBenchItems[] = {3, 29, 47, 40, 172, 191, 220, 351, 390, 403};

constexpr sim::FullFloor kYokeinaOsewaBenchFloor{.type = 16, .floor = 95,
                                                 .monsterIds = kYokeinaOsewaBenchMonsters,
                                                 .itemKinds = kYokeinaOsewaBenchItems, .wornWeapon = 37,
                                                 .wornShield = 49};

template <typename Hack>
void BM_YokeinaOsewaMonstersFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kYokeinaOsewaBenchFloor);
}

BENCHMARK_TEMPLATE(BM_YokeinaOsewaMonstersFloorStart, YokeinaOsewaHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaMonstersFloorStart, YokeinaOsewaHardWithoutMonsterHooks)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaMonstersFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
