// GentenKaikiHard's first tick on a full floor through the pass, on current
// floor 31 of type 16: 60 new monsters spread over species 73 to 132, each
// through its status row and the mark, and 200 new items of the kinds its
// item rules replace. Against the hack without its object rules and the
// base hack for the hack's own share; and the tick after it, every monster
// marked and every item stamped.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/genten_kaiki_hard.h"

namespace {

using GentenKaikiHard = hacks::VeyraHackGentenKaikiHard;

constexpr std::uint16_t kGentenFirstSpecies = 73;
constexpr std::uint16_t kGentenLastSpecies = 132;

// Every level of species 73 to 132, thinned to the floor's monsters.
constexpr auto kGentenBenchMonsters = sim::MonsterIdsOfFamilies(kGentenFirstSpecies, kGentenLastSpecies);
// Weapons, shields, bracelets, arrows, grass, scrolls, staffs and pots the
// item rules replace, and kinds they keep.
constexpr std::uint16_t kGentenBenchItems[] = {1,   9,   29,  47,  60,  81,  89,  132, 142, 151,
                                               176, 194, 207, 358, 362, 374, 390, 400, 566};
constexpr sim::FullFloor kGentenBenchFloor{.type = 16, .floor = 31, .monsterIds = kGentenBenchMonsters,
                                           .itemKinds = kGentenBenchItems, .wornWeapon = 3, .wornShield = 48};

template <typename Hack>
void PrepareGentenBench(Hack& hack) {
    if constexpr (std::is_base_of_v<GentenKaikiHard, Hack>) hack.Init();
    hack::TheHackContext().floor = kGentenBenchFloor.floor;
}

template <typename Hack>
void BM_GentenKaikiHardFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kGentenBenchFloor, PrepareGentenBench<Hack>, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_GentenKaikiHardSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kGentenBenchFloor, PrepareGentenBench<Hack>);
}

using GentenKaikiHardWithoutObjectRules = sim::WithoutObjectRules<GentenKaikiHard>;

BENCHMARK_TEMPLATE(BM_GentenKaikiHardFullFloor, GentenKaikiHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GentenKaikiHardFullFloor, GentenKaikiHardWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GentenKaikiHardFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GentenKaikiHardSecondTick, GentenKaikiHard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_GentenKaikiHardSecondTick, GentenKaikiHardWithoutObjectRules)->Unit(benchmark::kMicrosecond);

}  // namespace
