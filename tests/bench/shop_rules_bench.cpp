// Barter, TorazuniIkeruka and FloorIsShop on a full floor 20 of type 16: 60
// monsters of families 70-80 (the shopkeeper and both guards among them)
// and 200 items of every class. The whole frozen tick (the view, the
// snapshot and the driver's step) with its game reads and writes: the first
// tick of the hack just selected (the floor start, every record new), and
// ticks of the same turn after it; against the base hack on the same floor.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "hacks/shop/barter.h"
#include "hacks/shop/floor_is_shop.h"
#include "hacks/shop/torazuni_ikeruka.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;

constexpr auto kShopRulesBenchMonsters = sim::MonsterIdsOfFamilies(70, 80);
// Weapons, shields, bracelets, thrown items, rice balls, grasses and status
// grasses, scrolls, books, staffs, pots, gitan and a circuit.
constexpr std::uint16_t kShopRulesBenchItems[] = {3, 50, 81, 129, 146, 160, 173, 200, 300, 360, 390, 566, 610};
constexpr sim::FullFloor kShopRulesBenchFloor{.type = 16, .floor = 20, .monsterIds = kShopRulesBenchMonsters,
                                              .itemKinds = kShopRulesBenchItems, .wornWeapon = 3, .wornShield = 50};

template <typename Hack>
void BM_ShopRulesFirstTick(benchmark::State& bench) {
    sim::OnFullFloor(kShopRulesBenchFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::TimeFirstTick(bench, game, hack, [](std::optional<Hack>& made) { sim::SelectAsMenu(made); });
    });
}

template <typename Hack>
void BM_ShopRulesTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kShopRulesBenchFloor, MarkedFloorRun::kSameTurn);
}

BENCHMARK_TEMPLATE(BM_ShopRulesFirstTick, hacks::VeyraHackBarter)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesFirstTick, hacks::VeyraHackTorazuniIkeruka)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesFirstTick, hacks::VeyraHackFloorIsShop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesFirstTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesTick, hacks::VeyraHackBarter)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesTick, hacks::VeyraHackTorazuniIkeruka)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesTick, hacks::VeyraHackFloorIsShop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ShopRulesTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
