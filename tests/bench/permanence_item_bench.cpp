// PermanenceItem on a full floor 30 of type 15: its steady tick, the 200
// items stamped and settled, so that only its every-call item rules run,
// against the same hack with the base object hooks (its own share is the
// difference) and the base hack. StickPaperArrow's tick with every item new
// again each turn. Each the whole frozen tick with its game reads and writes.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/item/permanence_item.h"
#include "hacks/item/stick_paper_arrow.h"
#include "support/sim_game_builder.h"

namespace {

using Permanence = hacks::VeyraHackPermanenceItem;
using StickPaperArrow = hacks::VeyraHackStickPaperArrow;
using game::ItemRecord;

constexpr auto kPermanenceBenchMonsters = sim::MonsterIdsOfFamilies(76, 132);
// Weapons, shields, bracelets, thrown items, grasses, scrolls, books, staffs and pots.
constexpr std::uint16_t kPermanenceBenchItems[] = {3, 31, 47, 61, 83, 103, 129, 142, 157, 191,
                                                   202, 205, 300, 362, 365, 390, 394, 402};

constexpr sim::FullFloor kPermanenceBenchFloor{.type = 15, .floor = 30,
                                               .monsterIds = kPermanenceBenchMonsters,
                                               .itemKinds = kPermanenceBenchItems,
                                               .wornWeapon = 37, .wornShield = 49};

// The floor's items as the floor laid them, unstamped.
void RenewStickPaperArrowItems(sim::Game& game) {
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + ItemRecord::kKind, kPermanenceBenchItems[k % std::size(kPermanenceBenchItems)]);
        game.Mem().Set(item + ItemRecord::kKindStamp, 0);
        game.Mem().Set(item + ItemRecord::kKindStampCopy, 0);
    }
}

template <typename Hack>
void BM_PermanenceItemSteadyTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPermanenceBenchFloor, sim::MarkedFloorRun::kSameTurn);
}

template <typename Hack>
void BM_StickPaperArrowNewItemTick(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kPermanenceBenchFloor, sim::MarkedFloorRun::kNewTurns,
                                        RenewStickPaperArrowItems);
}

BENCHMARK_TEMPLATE(BM_PermanenceItemSteadyTick, Permanence)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PermanenceItemSteadyTick, sim::WithoutObjectRules<Permanence>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PermanenceItemSteadyTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_StickPaperArrowNewItemTick, StickPaperArrow)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_StickPaperArrowNewItemTick, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
