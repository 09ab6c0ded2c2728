// YokeinaOsewaHard on a full floor 95 of a type-16 dungeon: 60 monsters, 200
// new items of the kinds its item rules touch (seals of 29 and 47, the pots
// 403 and 404, kind 40, the other weapons and shields) and others. Its
// floor-start tick and its steady tick (the same turn, every item stamped) as
// the whole frozen tick with its game reads and writes; against the class
// without its item hook and against the base hack.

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

constexpr auto kYokeinaOsewaItemsBenchMonsters = sim::MonsterIdsOfFamilies(77, 143);
constexpr std::uint16_t kYokeinaOsewaItemsBenchKinds[] = {29, 47, 40, 403, 404, 607, 2, 50, 172, 220};

constexpr sim::FullFloor kYokeinaOsewaItemsBenchFloor{.type = 16, .floor = 95,
                                                      .monsterIds = kYokeinaOsewaItemsBenchMonsters,
                                                      .itemKinds = kYokeinaOsewaItemsBenchKinds, .wornWeapon = 37,
                                                      .wornShield = 49};

template <typename Hack>
void BM_YokeinaOsewaItemsFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kYokeinaOsewaItemsBenchFloor);
}

template <typename Hack>
void BM_YokeinaOsewaItemsSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kYokeinaOsewaItemsBenchFloor, sim::MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_YokeinaOsewaItemsFloorStart, YokeinaOsewaHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaItemsFloorStart, YokeinaOsewaHardWithoutItemRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaItemsFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaItemsSteadyTick, YokeinaOsewaHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaItemsSteadyTick, YokeinaOsewaHardWithoutItemRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_YokeinaOsewaItemsSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
