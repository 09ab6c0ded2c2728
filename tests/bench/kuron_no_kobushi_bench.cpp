// KuronNoKobushi's first tick on a full floor through the pass, on floor 20
// of type 16: 200 new items of every class its item steps turn, and kinds
// they keep. Against the hack without its object rules for the hack's own
// share; and the tick after it, every item stamped.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/kuron_no_kobushi.h"

namespace {

using KuronNoKobushi = hacks::VeyraHackKuronNoKobushi;

constexpr auto kKuronBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
// Weapons, shields, thrown items, bracelets, staffs, pots, grasses (a status
// grass too), scrolls, and a rice ball and gitan the steps keep.
constexpr std::uint16_t kKuronBenchItems[] = {3,   29,  50,  129, 140, 81,  100, 351, 377, 390,
                                              401, 157, 175, 181, 191, 220, 146, 566};
constexpr sim::FullFloor kKuronBenchFloor{.type = 16, .floor = 20, .monsterIds = kKuronBenchMonsters,
                                          .itemKinds = kKuronBenchItems, .wornWeapon = 3, .wornShield = 48};

template <typename Hack>
void PrepareKuronBench(Hack& hack) {
    hack.Init();
    hack::TheHackContext().floor = kKuronBenchFloor.floor;
}

template <typename Hack>
void BM_KuronNoKobushiFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kKuronBenchFloor, PrepareKuronBench<Hack>, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_KuronNoKobushiSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kKuronBenchFloor, PrepareKuronBench<Hack>);
}

using KuronNoKobushiWithoutObjectRules = sim::WithoutObjectRules<KuronNoKobushi>;

BENCHMARK_TEMPLATE(BM_KuronNoKobushiFullFloor, KuronNoKobushi)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KuronNoKobushiFullFloor, KuronNoKobushiWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KuronNoKobushiSecondTick, KuronNoKobushi)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KuronNoKobushiSecondTick, KuronNoKobushiWithoutObjectRules)->Unit(benchmark::kMicrosecond);

}  // namespace
