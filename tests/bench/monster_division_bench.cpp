// MonsterDivision2's per-object rules through the pass on a full floor: 60
// monsters of dividing and other families seen for the first time and 200
// new items of the kinds its rules name (weapons, shields, grasses, scrolls,
// staffs, pots), then the tick after it (everything stamped, the same turn);
// and MonsterOneKind's floor start through the driver (its one-entry draw
// and rows), first after the menu selects it and repeated. Against the base
// hack for the hacks' own shares.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/monster_division2.h"
#include "hacks/monster/monster_one_kind.h"
#include "tick_timing.h"

namespace {

using Division2 = hacks::VeyraHackMonsterDivision2;
using OneKind = hacks::VeyraHackMonsterOneKind;

// Families 76 to 130, dividing and not, and the pot monsters.
constexpr std::uint32_t kMonsterIds[] = {171, 173, 180, 189, 197, 200, 218, 230, 246, 260, 278, 282, 300, 301, 313};
// Kinds of every item rule, and some no rule names.
constexpr std::uint16_t kItemKinds[] = {2, 45, 160, 178, 196, 351, 371, 389, 390, 397, 401, 410, 162, 566, 85};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 30, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

// The floor the driver remembers is the one before: the pass runs at the
// floor's start.
template <typename Hack>
void Prepare(Hack&) {
    hack::TheHackContext().floor = kFloor.floor - 1;
}

template <typename Hack, sim::PassWrites writes>
void BM_Division2FloorPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_Division2SecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

constexpr std::uint8_t kOneKindType = 15;
constexpr std::uint16_t kOneKindFloor = 30;

template <typename Hack, sim::FloorStartRun run>
void BM_OneKindFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kOneKindType, kOneKindFloor, run);
}

using sim::FloorStartRun;
using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_Division2FloorPass, Division2, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Division2FloorPass, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Division2FloorPass, Division2, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Division2FloorPass, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Division2SecondTick, Division2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Division2SecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OneKindFloorStartTick, OneKind, FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OneKindFloorStartTick, hack::VeyraHack, FloorStartRun::kFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OneKindFloorStartTick, OneKind, FloorStartRun::kRepeated)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OneKindFloorStartTick, hack::VeyraHack, FloorStartRun::kRepeated)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
