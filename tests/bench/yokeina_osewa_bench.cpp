// YokeinaOsewaHard on a full floor 95 of a type-16 dungeon: 60 monsters of the
// families it changes and their neighbours, 200 new items of the kinds its
// item rules touch (seals of 29 and 47, the pots 403 and 404, kind 40, the
// other weapons and shields) and others. Its floor-start tick (item rules,
// status table, attack routines, texts and deep byte) and its steady tick (the
// same turn, every item stamped) as the whole frozen tick with its game reads
// and writes; against the class without its item hook, the class without its
// status and attack hooks, and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hacks/state/yokeina_osewa_hard.h"

namespace {

using YokeinaOsewaHard = hacks::VeyraHackYokeinaOsewaHard;

// The class with the base's item hook.
class YokeinaOsewaHardWithoutItemRules : public YokeinaOsewaHard {
public:
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return hack::VeyraHack::ObjConvertItem(obj, ext, objAddress);
    }
};

// The class with the base's status and attack hooks.
class YokeinaOsewaHardWithoutMonsterHooks : public YokeinaOsewaHard {
public:
    void Cds1MonsterStatus() override { hack::VeyraHack::Cds1MonsterStatus(); }
    void Cds1MonsterAttack() override { hack::VeyraHack::Cds1MonsterAttack(); }
};

constexpr auto kYokeinaOsewaBenchMonsters = sim::MonsterIdsOfFamilies(77, 143);
constexpr std::uint16_t kYokeinaOsewaBenchKinds[] = {29, 47, 40, 403, 404, 607, 2, 50, 172, 220};

constexpr sim::FullFloor kYokeinaOsewaBenchFloor{.type = 16, .floor = 95, .monsterIds = kYokeinaOsewaBenchMonsters,
                                                 .itemKinds = kYokeinaOsewaBenchKinds, .wornWeapon = 37,
                                                 .wornShield = 49};

template <typename Hack>
void BM_YokeinaOsewaFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kYokeinaOsewaBenchFloor);
}

template <typename Hack>
void BM_YokeinaOsewaSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kYokeinaOsewaBenchFloor, sim::MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_YokeinaOsewaFloorStart, YokeinaOsewaHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaFloorStart, YokeinaOsewaHardWithoutItemRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaFloorStart, YokeinaOsewaHardWithoutMonsterHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaSteadyTick, YokeinaOsewaHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaSteadyTick, YokeinaOsewaHardWithoutItemRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
