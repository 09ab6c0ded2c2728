// The floor-start and new-turn rules of MonsterPlusHard, MonsterPlusHard2
// and MonsterPlusVeryHard: trap tables and their rows in the dungeon block,
// the drop items, the staff kinds of the CHR script.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <memory>
#include <optional>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "hack/hack_factory.h"
#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_hard.h"
#include "hacks/monster/monsterplus/monster_plus_hard2.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using hack::PopData;
using hack::PopTable;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

// The custom dungeon's floors: 1 to 12.
constexpr std::uint8_t kFloors = 12;

// One trap entry for floors 1 to 12. The rows written to the block put the same four values in the
// same order, one byte each: first floor, last floor, weight, kind.
PopData TrapEntry(std::uint16_t pop, std::uint16_t kind) { return {1, kFloors, pop, kind, 0, 0}; }

class MonsterPlusFloorStart : public sim::AttachedGameTest {};

// Follows a trap table from the hack's list to the bytes in the dungeon block. WriteToGame merges
// entries of the same kind by adding their weights, then writes the rows and their total.
TEST_F(MonsterPlusFloorStart, TrapTablesAndTheRowsWrittenForThem) {
    // Twelve kinds on every floor, weight 10 each.
    const std::vector<std::uint8_t> kinds{5, 6, 7, 11, 16, 21, 29, 30, 31, 34, 36, 37};
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(15);
    // The synthetic dungeon's own traps are dropped, so the block holds exactly the twelve rows
    // below and the room for rows is known.
    spec.traps.clear();
    for (const std::uint8_t kind : kinds) spec.traps.push_back({1, 98, 10, kind});
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);

    struct Case {
        HackFactory make;
        PopTable table;
        // After the merge: {weight, kind} in kind order.
        std::vector<std::pair<std::uint8_t, std::uint8_t>> rows;
    };
    // Compared with the kinds above, position by position, the first two hacks replace 11, 16, 34
    // and 36 and keep weight 10, while the third keeps the kinds and changes weights. In the
    // first, kind 29 stands three times and merges to weight 30, and kind 18 twice to 20. In the
    // second, 29 stands five times and merges to 50. The weights of each case add up to 120.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusHard>(),
         {TrapEntry(10, 5), TrapEntry(10, 6), TrapEntry(10, 7), TrapEntry(10, 29), TrapEntry(10, 18), TrapEntry(10, 21),
          TrapEntry(10, 29), TrapEntry(10, 30), TrapEntry(10, 31), TrapEntry(10, 29), TrapEntry(10, 18),
          TrapEntry(10, 37)},
         {{10, 5}, {10, 6}, {10, 7}, {20, 18}, {10, 21}, {30, 29}, {10, 30}, {10, 31}, {10, 37}}},
        {MakeFactory<VeyraHackMonsterPlusHard2>(),
         {TrapEntry(10, 5), TrapEntry(10, 6), TrapEntry(10, 7), TrapEntry(10, 29), TrapEntry(10, 29), TrapEntry(10, 21),
          TrapEntry(10, 29), TrapEntry(10, 30), TrapEntry(10, 31), TrapEntry(10, 29), TrapEntry(10, 29),
          TrapEntry(10, 37)},
         {{10, 5}, {10, 6}, {10, 7}, {10, 21}, {50, 29}, {10, 30}, {10, 31}, {10, 37}}},
        {MakeFactory<VeyraHackMonsterPlusVeryHard>(),
         {TrapEntry(10, 5), TrapEntry(5, 6), TrapEntry(15, 7), TrapEntry(5, 11), TrapEntry(5, 16), TrapEntry(15, 21),
          TrapEntry(20, 29), TrapEntry(5, 30), TrapEntry(15, 31), TrapEntry(5, 34), TrapEntry(5, 36),
          TrapEntry(15, 37)},
         {{10, 5}, {5, 6}, {15, 7}, {5, 11}, {5, 16}, {15, 21}, {20, 29}, {5, 30}, {15, 31}, {5, 34}, {5, 36},
          {15, 37}}},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName());
        // A leftover entry is planted first, so the comparison fails if SetTrapPopControlData
        // appends to the table instead of replacing it.
        hack->trapPop.table = {TrapEntry(1, 2)};
        hack->SetTrapPopControlData();
        EXPECT_EQ(hack->trapPop.table, c.table);
        EXPECT_EQ(hack->trapPop.dungeonType, 15u);
        EXPECT_EQ(hack->trapPop.mode, 0u);
        EXPECT_TRUE(hack->trapPop.enabled);

        // The log must be empty here, because the final comparison expects the two writes of
        // WriteToGame and nothing else.
        game.ClearWriteLog();
        ASSERT_TRUE(hack->trapPop.WriteToGame(hack::PopWriteMoment::kFloorStart));
        std::vector<std::uint8_t> rows;
        std::uint16_t total = 0;
        for (const auto& [weight, kind] : c.rows) {
            rows.insert(rows.end(), {1, kFloors, weight, kind});
            total = static_cast<std::uint16_t>(total + weight);
        }
        // Fewer rows than before need an end row of four 0xFF bytes, or old rows behind them would
        // still count. Nine merged rows give 9 * 4 + 4 = 40 bytes. Twelve rows fill the old space
        // exactly and get no end row.
        if (c.rows.size() < kinds.size()) rows.insert(rows.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        const std::uint32_t totalAt = (state + game::DungeonStateRecord::kTrapPopTotal).address.Value();
        // Order matters in this comparison: rows first, then the total as a little-endian word, so
        // 120 is written as 0x78, 0x00.
        const std::vector<Write> expected{
            {game::TheGameSnapshot().dungeonSections[game::kTrapRowSection].Value(), rows},
            {totalAt, {static_cast<std::uint8_t>(total), static_cast<std::uint8_t>(total >> 8)}}};
        EXPECT_EQ(Writes(), expected);
    }
}

// The first call runs on a temporary that is gone before the second object is made. The second
// must still build both statuses itself, which would fail if the first call had left a mark in
// shared state.
TEST_F(MonsterPlusFloorStart, VeryHardDropsOnAnObjectMadeForTheCall) {
    VeyraHackMonsterPlusVeryHard().Cds1MonsterStatus();  // leaves nothing behind
    VeyraHackMonsterPlusVeryHard hack;
    hack.Cds1MonsterStatus();
    const auto& statuses = hack.monsterStatus.Statuses();
    ASSERT_EQ(statuses.size(), 2u);
    for (const auto& [type, kind, rate] : {std::tuple{296, 180, 16}, std::tuple{297, 167, 8}}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(statuses.count(game::Monster(type)), 1u);
        const auto& bytes = statuses.at(game::Monster(type)).statusRecord;
        // The kind is a little-endian word in bytes 48 and 49 of the status record. The shift
        // binds tighter than the or, so no brackets are needed.
        EXPECT_EQ(bytes[48] | bytes[49] << 8, kind);
        EXPECT_EQ(bytes[45], rate);
    }
}

TEST_F(MonsterPlusFloorStart, VeryHardStaffKindsOfEachNewTurn) {
    struct Case {
        std::initializer_list<int> draws;  // the rest, level 2, level 1
        std::uint16_t level1, level2, rest;
    };
    // The kinds are drawn in the reverse of the order they are written in. In the second case the
    // rest gets draw 2 and kind 373, level 2 gets 1 and 361, level 1 gets 1 and 374. Draws past
    // the end of a choice wrap round: level 1 has 360 for both 0 and 2, and level 2 has 361 for
    // both 1 and 3.
    const Case cases[] = {{{0, 0, 0}, 360, 354, 357}, {{2, 1, 1}, 374, 361, 373}, {{4, 3, 2}, 360, 361, 369}};
    for (const Case& c : cases) {
        game.ClearWriteLog();
        game::SeedRandom(1);
        game::ScriptRandom(c.draws);
        VeyraHackMonsterPlusVeryHard().Cds3MonsterAttack();
        // The script holds these kinds high byte first, unlike the trap total above: 360 is 0x0168
        // and is written as 0x01, 0x68.
        const auto be = [](std::uint16_t kind) {
            return std::vector<std::uint8_t>{static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)};
        };
        const std::vector<Write> expected{{0x27525, be(c.level1)}, {0x27540, be(c.level2)}, {0x27551, be(c.rest)}};
        EXPECT_EQ(BlockWrites(), expected);
    }
}

}  // namespace
