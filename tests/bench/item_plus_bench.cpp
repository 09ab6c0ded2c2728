// ItemPlusHard on a full floor 30 of a type-16 dungeon: 60 monsters of
// families 73-132 and 200 items of the kinds its rules change. Ticks of the
// same turn with every monster and item new again (the whole table, the
// status rows and the item rules on every record), and ticks of new turns
// with everything marked and stamped (the base strengths and the staffs);
// each the whole frozen tick with its game reads and writes, against the
// class with the base's object hooks and the base hack on the same floor
// for ItemPlusHard's own share.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <optional>

#include "full_floor_bench.h"
#include "game/records/item_record.h"
#include "hacks/item/item_plus.h"
#include "support/sim_game_builder.h"
#include "tick_timing.h"

namespace {

using sim::MarkedFloorRun;
using Hard = hacks::VeyraHackItemPlusHard;

constexpr auto kItemPlusBenchMonsters = sim::MonsterIdsOfFamilies(73, 132);
constexpr std::uint16_t kItemPlusBenchFamilies[] = {73, 76, 78, 80, 83, 88, 90, 94, 95, 100,
                                                    104, 106, 107, 109, 112, 113, 123, 131, 132, 91};
constexpr std::uint16_t kItemPlusBenchItems[] = {3, 13, 24, 26, 60, 61, 73, 147, 150, 154, 215, 225, 359, 389, 566};

constexpr sim::FullFloor kItemPlusBenchFullFloor{.type = 16, .floor = 30,
                                                 .monsterIds = kItemPlusBenchMonsters,
                                                 .itemKinds = kItemPlusBenchItems,
                                                 .wornWeapon = 3, .wornShield = 61};

// Every monster unmarked and every item unstamped again.
void ItemPlusBenchAllNew(sim::Game& game) {
    sim::LayUnseenMonsters(game, kItemPlusBenchFamilies);
    for (std::uint32_t k = 0; k < sim::FullFloor::kItemCount; ++k) {
        const game::GameAddress item = game.Record(sim::FullFloor::kFirstItem + k);
        game.Mem().Set(item + game::ItemRecord::kKindStamp, 0);
        game.Mem().Set(item + game::ItemRecord::kKindStampCopy, 0);
    }
}

template <typename Hack>
void BM_ItemPlusHardAllNew(benchmark::State& bench) {
    sim::OnFullFloor(kItemPlusBenchFullFloor, [&](sim::Game& game) {
        std::optional<Hack> hack;
        sim::SelectAsMenu(hack);
        sim::RunTick(*hack);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 12);
        sim::RunTick(*hack);
        sim::TimeTicks(bench, game, *hack, [&] { ItemPlusBenchAllNew(game); });
    });
}

template <typename Hack>
void BM_ItemPlusHardMarkedNewTurn(benchmark::State& bench) {
    sim::TimeMarkedFullFloorTicks<Hack>(bench, kItemPlusBenchFullFloor, MarkedFloorRun::kNewTurns);
}

BENCHMARK_TEMPLATE(BM_ItemPlusHardAllNew, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ItemPlusHardAllNew, sim::WithoutObjectRules<Hard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ItemPlusHardAllNew, hack::VeyraHack)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ItemPlusHardMarkedNewTurn, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ItemPlusHardMarkedNewTurn, sim::WithoutObjectRules<Hard>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ItemPlusHardMarkedNewTurn, hack::VeyraHack)->Unit(benchmark::kMicrosecond);

}  // namespace
