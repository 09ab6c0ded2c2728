// ChouhiHard2 in the driver's tick on floor 40 of a type-22 dungeon: the
// first floor start (the pop tables built, the friendly characters and
// drops stored and written, the GAMESEQ routine, the section rows and the
// house), a floor start with the tables built, and a steady new-turn tick
// (the 800-turn switch, the staff lists); against the base hack for the
// hack's own share. And its item rules through the pass on a full floor of
// new items, against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "game/data/dungeon_types.h"
#include "hack/hack_context.h"
#include "hacks/monster/chouhi_hard.h"
#include "hacks/monster/chouhi_hard2.h"
#include "tick_timing.h"

namespace {

using Hard = hacks::VeyraHackChouhiHard;
using Hard2 = hacks::VeyraHackChouhiHard2;

constexpr std::uint8_t kType = game::kDungeonChouhi;
constexpr std::uint16_t kFloor = 40;

template <typename Hack>
void BM_ChouhiFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kFirst);
}
BENCHMARK_TEMPLATE(BM_ChouhiFloorStartTick, Hard2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiFloorStartTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_ChouhiRepeatedFloorStartTick(benchmark::State& bench) {
    sim::TimeFloorStartTicks<Hack>(bench, kType, kFloor, sim::FloorStartRun::kRepeated);
}
BENCHMARK_TEMPLATE(BM_ChouhiRepeatedFloorStartTick, Hard2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiRepeatedFloorStartTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiRepeatedFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

template <typename Hack>
void BM_ChouhiNewTurnTick(benchmark::State& bench) {
    sim::TimeNewTurnTicks<Hack>(bench, kType, kFloor);
}
BENCHMARK_TEMPLATE(BM_ChouhiNewTurnTick, Hard2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiNewTurnTick, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// Items: the reworked weapons, the technique books, and others; the worn
// weapon teaches its technique.
constexpr std::uint32_t kMonsterIds[] = {200, 204, 213, 264, 170};
constexpr std::uint16_t kItemKinds[] = {3, 11, 25, 296, 319, 1, 2, 49, 155, 197, 360, 396};
constexpr sim::FullFloor kFullFloor{.type = kType, .floor = kFloor, .monsterIds = kMonsterIds,
                                    .itemKinds = kItemKinds, .wornWeapon = 1, .wornShield = 49};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Hard, Hack>) hack.Init();
    hack::TheHackContext().floor = kFullFloor.floor;
}

template <typename Hack>
void BM_ChouhiFullFloorItems(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFullFloor, Prepare<Hack>, sim::PassWrites::kStaged);
}
using Hard2WithoutObjectRules = sim::WithoutObjectRules<Hard2>;
BENCHMARK_TEMPLATE(BM_ChouhiFullFloorItems, Hard2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChouhiFullFloorItems, Hard2WithoutObjectRules)->Unit(benchmark::kMicrosecond);

}  // namespace
