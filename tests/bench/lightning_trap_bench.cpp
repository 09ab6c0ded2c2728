// LightningTrap on a full floor 20 of a type-19 dungeon: 60 monsters of the
// families its rows name (and 139, 5 and 7), 200 items among them the Ereki
// box, the pots, the book, bracelets and pickaxes. The turn-change tick with
// every monster and item new again, the turn-change tick of a marked floor
// and the floor start, each the whole frozen tick with its game reads and
// writes; against the class with the base's object hooks and the base hack.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/trap/lightning_trap.h"
#include "support/sim_game_builder.h"

namespace {

using Lightning = hacks::VeyraHackLightningTrap;
using game::ItemRecord;

constexpr auto kLightningBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kLightningBenchFamilies[] = {5,   7,   73,  74,  75,  78,  79,  80,  87,  88,  90,  93,
                                                     97,  99,  100, 101, 102, 107, 109, 110, 111, 112, 113, 118,
                                                     120, 122, 139, 76,  81,  95};
constexpr std::uint16_t kLightningBenchItems[] = {454, 304, 364, 368, 393, 89, 102, 109, 8, 215, 230, 250, 3, 50};

// Every monster unseen and every item new again.
void RenewLightningBenchFloor(sim::Game& game) {
    sim::LayUnseenMonsters(game, kLightningBenchFamilies);
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kKind, kLightningBenchItems[k % std::size(kLightningBenchItems)]);
        game.Mem().Set(item + ItemRecord::kKindStamp, 0);
        game.Mem().Set(item + ItemRecord::kKindStampCopy, 0);
    }
}

constexpr sim::FullFloor kLightningBenchFloor{.type = 19, .floor = 20, .monsterIds = kLightningBenchMonsters,
                                              .itemKinds = kLightningBenchItems, .wornWeapon = 37,
                                              .wornShield = 49, .layMore = RenewLightningBenchFloor};

template <typename Hack>
void BM_LightningTrapNewTurnAllNew(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kLightningBenchFloor, sim::MarkedFloorRun::kNewTurns,
                                        RenewLightningBenchFloor);
}

template <typename Hack>
void BM_LightningTrapNewTurnMarked(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kLightningBenchFloor, sim::MarkedFloorRun::kNewTurns);
}

template <typename Hack>
void BM_LightningTrapFloorStart(benchmark::State& bench) {
    sim::TimeFullFloorLaterFloorStart<Hack>(bench, kLightningBenchFloor);
}

using WithoutRules = sim::WithoutObjectRules<Lightning>;

BENCHMARK_TEMPLATE(BM_LightningTrapNewTurnAllNew, Lightning)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LightningTrapNewTurnAllNew, WithoutRules)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LightningTrapNewTurnAllNew, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LightningTrapNewTurnMarked, Lightning)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LightningTrapNewTurnMarked, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LightningTrapFloorStart, Lightning)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LightningTrapFloorStart, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
