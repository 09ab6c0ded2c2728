// TigerUhorn's steady tick below floor 81 on a full floor of type 16 (floor
// 76: variant 6, whose routine follows the hero's distance on every tick):
// its family-111 monsters keep unmarked names and are written back on every
// tick. The pass of a same-turn tick against the hack without its object
// rules and the base hack, and the whole frozen tick through the driver.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <type_traits>

#include "full_floor_bench.h"
#include "hack/hack_context.h"
#include "hacks/monster/tiger_uhorn.h"
#include "tick_timing.h"

namespace {

using TigerUhorn = hacks::VeyraHackTigerUhorn;

// Family 111 at its three levels, and others of the dungeon.
constexpr std::uint32_t kMonsterIds[] = {265, 266, 267, 265, 266, 267, 184, 196, 252, 314};
// Stones, pots, shields, bracelets, thrown items, scrolls.
constexpr std::uint16_t kItemKinds[] = {142, 396, 52, 69, 46, 102, 128, 131, 212, 279, 403, 2, 159};
constexpr sim::FullFloor kFloor{.type = 16, .floor = 76, .monsterIds = kMonsterIds, .itemKinds = kItemKinds,
                                .wornWeapon = 2, .wornShield = 46};

template <typename Hack>
void Prepare(Hack& hack) {
    if constexpr (std::is_base_of_v<TigerUhorn, Hack>) hack.Init();
    hack::TheHackContext().floor = kFloor.floor;
}

template <typename Hack>
void BM_TigerUhornSteadyPass(benchmark::State& bench) {
    sim::TimeFullFloorSecondTick<Hack>(bench, kFloor, Prepare<Hack>);
}

using TigerUhornWithoutObjectRules = sim::WithoutObjectRules<TigerUhorn>;
BENCHMARK_TEMPLATE(BM_TigerUhornSteadyPass, TigerUhorn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TigerUhornSteadyPass, TigerUhornWithoutObjectRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TigerUhornSteadyPass, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

// The whole frozen tick: selected as the menu selects it, the floor started,
// then ticks of the same turn.
template <typename Hack>
void BM_TigerUhornSteadyTick(benchmark::State& bench) {
    sim::OnFullFloor(kFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        hack::TheHackContext().floorNumberAtStart = 0;
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [] {});
    });
}
BENCHMARK_TEMPLATE(BM_TigerUhornSteadyTick, TigerUhorn)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_TigerUhornSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
