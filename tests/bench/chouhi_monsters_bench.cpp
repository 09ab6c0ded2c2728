// ChouhiHard2's first tick on a full floor through the pass, on current
// floor 91 of type 22 (the rows that borrow routines and looks): 60 new
// monsters spread over families 73 to 155, each through its table row and
// the mark, and 200 new items. Against the hack without its object rules
// and the base hack for the hack's own share; and the tick after it, every
// monster marked.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/chouhi_hard2.h"

namespace {

using ChouhiHard2 = hacks::VeyraHackChouhiHard2;

constexpr std::uint16_t kFirstFamily = 73;
constexpr std::uint16_t kLastFamily = 155;

constexpr auto kMonsterIds = sim::MonsterIdsOfFamilies(kFirstFamily, kLastFamily);
// Weapons, shields, bracelets, grass, scrolls, staffs, pots and gitan.
constexpr std::uint16_t kItemKinds[] = {1,   2,   25,  28,  29,  47,  53,  89,  95,  131,
                                        149, 150, 372, 390, 396, 398, 404, 405, 566};
constexpr sim::FullFloor kFloor{.type = 22, .floor = 91, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 25, .wornShield = 49};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<ChouhiHard2, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack>
void BM_ChouhiHard2FullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_ChouhiHard2SecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using ChouhiHard2WithoutObjectRules = sim::WithoutObjectRules<ChouhiHard2>;

BENCHMARK_TEMPLATE(BM_ChouhiHard2FullFloor, ChouhiHard2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiHard2FullFloor, ChouhiHard2WithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiHard2FullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiHard2SecondTick, ChouhiHard2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiHard2SecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
