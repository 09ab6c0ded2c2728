// Fish's per-object rules through the pass on a full floor at its start:
// 60 monsters of the swimming families seen for the first time, 200 new
// items of which a third are gitan piles drawn to other kinds, the rest
// grass, scrolls, thrown items and the fixed sword; and the tick after it
// (everything stamped, the same turn). Against the base hack for the hack's
// own share, and against the hack without its object rules.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/fish.h"

namespace {

using Fish = hacks::VeyraHackFish;

// Families 76 to 128 and the fish soldier (278).
constexpr std::uint32_t kMonsterIds[] = {171, 173, 180, 189, 197, 200, 218, 230, 246, 260, 278, 282, 300, 313};
// Gitan piles, grass, scrolls, thrown items, マリンスラッシャー and others.
constexpr std::uint16_t kItemKinds[] = {566, 157, 566, 191, 566, 129, 566, 31, 566, 142, 2, 45, 85, 360, 388};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 30, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 13, .wornShield = 49};

// The floor the driver remembers is the one before: the pass runs at the
// floor's start.
template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<Fish, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor.floor - 1;
}

template <typename Hack, sim::PassWrites writes>
void BM_FishFloorStartPass(benchmark::State& bench) {
    sim::TimeFullFloorPass<Hack>(bench, kFloor, Prepare<Hack>, writes);
}

template <typename Hack>
void BM_FishSecondTick(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using FishWithoutObjectRules = sim::WithoutObjectRules<Fish>;

using sim::PassWrites;
BENCHMARK_TEMPLATE(BM_FishFloorStartPass, Fish, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FishFloorStartPass, FishWithoutObjectRules, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FishFloorStartPass, hack::VeyraHack, PassWrites::kStaged)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FishFloorStartPass, Fish, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FishFloorStartPass, hack::VeyraHack, PassWrites::kDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FishSecondTick, Fish)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FishSecondTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
