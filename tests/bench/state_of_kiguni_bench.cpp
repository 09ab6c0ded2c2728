// StateOfKiguni, WheelDrop and Wanashi on a full floor 5 of a type-15 dungeon: 60 monsters, 200 new items of the
// kinds their item rules change, every other one a shop item. The whole frozen tick (the view, the snapshot and
// the driver's step) with its game reads and writes: the floor start, where every item is new, and ticks of new
// turns after it; against each class without its object rules and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/trap/state_of_kiguni.h"
#include "hacks/trap/wanashi.h"
#include "hacks/trap/wheel_drop.h"
#include "support/sim_game_builder.h"

namespace {

using sim::MarkedFloorRun;
using Kiguni = hacks::VeyraHackStateOfKiguni;
using WheelDrop = hacks::VeyraHackWheelDrop;
using Wanashi = hacks::VeyraHackWanashi;

constexpr auto kKiguniBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kKiguniBenchItems[] = {202, 50, 390, 191, 3, 60, 214, 263, 364, 102, 106, 129};

void LayShopItems(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; k += 2) {
        game.Mem().Set(game.Record(sim::FullFloor::kFirstItem + k) + game::ItemRecord::kPlaceState,
                       game::ItemRecord::kPlaceState80);
    }
}

constexpr sim::FullFloor kKiguniBenchFullFloor{.type = 15, .floor = 5, .monsterIds = kKiguniBenchMonsters,
                                               .itemKinds = kKiguniBenchItems, .wornWeapon = 3, .wornShield = 50,
                                               .layMore = LayShopItems};

template <typename Hack>
void BM_KiguniFloorStartTick(benchmark::State& bench) {
    sim::TimeFullFloorFirstTick<Hack>(bench, kKiguniBenchFullFloor);
}

template <typename Hack>
void BM_KiguniNewTurnTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kKiguniBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, Kiguni)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, sim::WithoutObjectRules<Kiguni>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, WheelDrop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, sim::WithoutObjectRules<WheelDrop>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, Wanashi)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, sim::WithoutObjectRules<Wanashi>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniFloorStartTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniNewTurnTick, Kiguni)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniNewTurnTick, WheelDrop)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniNewTurnTick, Wanashi)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_KiguniNewTurnTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
