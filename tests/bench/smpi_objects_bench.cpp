// Shinsou MPI Hard's per-object rules through the pass on a full floor of the
// deep band: 60 monsters on their first visit with the family's statuses
// stored, 200 new items of the ruled kinds, a new turn; and the tick after it
// (everything marked and stamped, the same turn). Against the base hack for
// the hack's own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace {

using Hard = hacks::VeyraHackShinsouMPIHard;

constexpr std::uint32_t kMonsterIds[] = {173, 189, 200, 218, 246, 260, 282, 300, 150, 220, 20, 40, 60, 90};
// Weapons, shields, bracelets, pots, staffs, thrown items, scrolls, rice balls
// and the kinds of the recipes and turn rules.
constexpr std::uint16_t kItemKinds[] = {3,   11,  19,  28,  49,  51,  55,  85,  93,  129, 131, 150, 155,
                                        197, 215, 225, 360, 363, 376, 388, 390, 396, 403, 366, 567};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 60, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

// The hack as its floor start leaves it.
template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<hacks::VeyraHackShinsouMPI, Hack>) {
        hack.Init();
        sim::StorePristineStatuses(hack, kFloor);
        hack.Cds1MonsterStatus();
    }
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack, sim::PassWrites writes>
void BM_SmpiHardFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_SmpiHardSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using HardWithoutObjectRules = sim::WithoutObjectRules<Hard>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_SmpiHardFullFloor, Hard, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardFullFloor, HardWithoutObjectRules, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardFullFloor, Hard, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardFullFloor, HardWithoutObjectRules, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardSecondTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardSecondTick, HardWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SmpiHardSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
