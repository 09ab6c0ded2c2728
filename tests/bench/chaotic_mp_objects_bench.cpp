// ChaoticMP+'s per-object rules through the pass on a full floor: 60 monsters
// of the hack's families on their first visit, 200 new items of the ruled
// kinds, three events held, a new turn; and the tick after it (everything
// marked and stamped, the same turn). Against the base hack for the hack's
// own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace {

using ChaoticMp = hacks::VeyraHackChaoticMP;

// Families 73 to 132 at their levels.
constexpr std::uint32_t kMonsterIds[] = {166, 169, 171, 173, 180, 189, 200, 218, 230, 246, 260, 282, 300, 313, 328};
// The kinds of the conversion table, the data setters and the turn rules.
constexpr std::uint16_t kItemKinds[] = {2,  6,   12,  22,  24,  28,  45,  50,  61,  67,  85,  95,  99,
                                        129, 142, 148, 151, 153, 154, 218, 223, 360, 363, 390, 392};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 60, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};
// Rage for one monster, no hunger and the sure hit with double speed.
constexpr std::array<std::int32_t, ChaoticMp::kEventSlots> kHeldEvents{6, 14, 16};

// The hack as its floor start leaves it, the floor's events drawn.
template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<ChaoticMp, Hack>) {
        hack.Init();
        sim::StorePristineStatuses(hack, kFloor);
        hack.Cds1MonsterStatus();
        hack.eventIds = kHeldEvents;
        hack.eventFloor = kFloor.floor;
    }
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack, sim::PassWrites writes>
void BM_ChaoticMpFullFloor(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_ChaoticMpSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using ChaoticMpWithoutObjectRules = sim::WithoutObjectRules<ChaoticMp>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_ChaoticMpFullFloor, ChaoticMp, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpFullFloor, ChaoticMpWithoutObjectRules, PassWrites::kStaged)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpFullFloor, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpFullFloor, ChaoticMp, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpFullFloor, ChaoticMpWithoutObjectRules, PassWrites::kDirect)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpFullFloor, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpSecondTick, ChaoticMp)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpSecondTick, ChaoticMpWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ChaoticMpSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
