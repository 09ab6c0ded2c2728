// Ooikari's per-object rules through the pass on a full floor of type 16 at
// current floor 98 (the deep rows, two speed chances each): 60 new monsters
// of families 73 to 132, 200 new items; and the tick after it (everything
// marked and stamped, the same turn). Against the base hack for the hack's
// own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/ooikari.h"

namespace {

using Ooikari = hacks::VeyraHackOoikari;

// Families 73 to 132, those with rows at the levels the rows name.
constexpr std::uint32_t kMonsterIds[] = {166, 167, 168, 169, 170, 174, 177, 183, 186, 189, 195, 201, 204, 208, 214,
                                         216, 222, 240, 254, 258, 261, 265, 268, 271, 274, 288, 291, 304, 319, 328};
// Weapons, shields, rice balls, staffs, pots, gitan and the custom pots.
constexpr std::uint16_t kItemKinds[] = {1,   15,  23,  26,  32,  47,  53,  89,  95,  131,
                                        149, 150, 372, 390, 396, 398, 404, 405, 566};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 98, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Ooikari, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack, sim::PassWrites writes>
void BM_OoikariFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_OoikariSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using OoikariWithoutObjectRules = sim::WithoutObjectRules<Ooikari>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_OoikariFullFloor, Ooikari, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFullFloor, OoikariWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFullFloor, Ooikari, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFullFloor, OoikariWithoutObjectRules, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariSecondTick, Ooikari)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariSecondTick, OoikariWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OoikariSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
