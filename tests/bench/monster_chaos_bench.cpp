// MonsterChaos in the driver's tick: the floor-start tick (the two staffs'
// definitions, the parameter bytes and arrow data, the 70 statuses stored
// and written into the game, the item tables), and the ticks repeating it
// while the turn counter stays 0, against the base hack for the hack's own
// share. Its per-object rules through the pass on a full floor: 60 monsters
// of its families met for the first time (named, four types changed, the
// switches drawn), 200 new items with its staffs among them, a new turn;
// and the tick after it, everything marked and stamped, the same turn.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/monster_chaos.h"
#include "tick_timing.h"

namespace {

using MonsterChaos = hacks::VeyraHackMonsterChaos;

constexpr std::uint8_t kType = 15;
constexpr std::uint16_t kFloor = 30;

template <typename Hack>
void BM_MonsterChaosFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_MonsterChaosFloorStartTick, MonsterChaos)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_MonsterChaosRepeatedFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_MonsterChaosRepeatedFloorStartTick, MonsterChaos)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosRepeatedFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The table's families: the four changed types, the gazer, the switching
// pairs, the every-level names and some without an entry.
constexpr std::uint32_t kMonsterIds[] = {176, 177, 179, 189, 198, 202, 206, 209, 218, 225,
                                         227, 234, 248, 256, 258, 271, 290, 297, 304, 325};
// The two staffs and kinds the rules pass over.
constexpr std::uint16_t kItemKinds[] = {378, 382, 2, 45, 129, 170, 220, 360};
constexpr sim::FullFloor kFullFloor{.type = kType, .floor = kFloor, .monsterIds = kMonsterIds,
                                    .itemKinds = kItemKinds, .wornWeapon = 2, .wornShield = 45};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<MonsterChaos, Hack>) {
        hack.Init();
        hack.Cds1MonsterStatus();
    }
    hack::TheHackContext().floor = kFullFloor.floor;
}

template <typename Hack>
void BM_MonsterChaosFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFullFloor, Prepare<Hack>, sim::PassWrites::kStaged);
}

template <typename Hack>
void BM_MonsterChaosSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFullFloor, Prepare<Hack>);
}

using MonsterChaosWithoutObjectRules = sim::WithoutObjectRules<MonsterChaos>;

BENCHMARK_TEMPLATE(BM_MonsterChaosFullFloor, MonsterChaos)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosFullFloor, MonsterChaosWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosFullFloor, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosSecondTick, MonsterChaos)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosSecondTick, MonsterChaosWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MonsterChaosSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
