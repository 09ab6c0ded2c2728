// MonsterOneKind's monster rows as floor starts and new turns write them into
// a block of the test's own: one entry of the table drawn by weight for each
// floor, the same one again on the floor's new turns, never family 104; and
// the floor start's monster-setting byte and house rows.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/monster_one_kind.h"
#include "support/dungeon_block_builder.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"
#include "written_pop_rows.h"

namespace {

using sim::PopKey;
using sim::PopWeights;

constexpr std::size_t kMonsterRows = 12;
constexpr std::size_t kTrapRows = 10;
constexpr std::uint8_t kUnlistedFloor = 150;

// Valid on floor 5: 80/1 (3), 84/2 (5) and 90/1 (2), between 104/1 and 104/3.
sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // {first floor, floors, weight, family, level}.
    spec.monsters = {{1, 99, 3, 80, 1},  {1, 99, 40, 104, 1}, {1, 99, 5, 84, 2},
                     {10, 5, 9, 88, 1},  {1, 99, 40, 104, 3}, {1, 99, 2, 90, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    return spec;
}

class OneKindTest : public sim::WrittenPopRows<sim::MonsterHackTest, kMonsterRows, kTrapRows> {
protected:
    void Play() {
        SelectIn<hacks::VeyraHackMonsterOneKind>(OwnBlock(), 4);
        DriverTick();
    }
};

// Each draw r picks the entry in which r % 10 + 1 ends, in table order.
TEST_F(OneKindTest, OneEntryDrawnByWeightWithoutFamily104) {
    std::map<PopKey, int> picks;
    for (int draw = 0; draw < 10; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        Play();
        StartFloor(5, {draw + 10});
        const PopWeights rows = MonstersOn(5);
        ASSERT_EQ(rows.size(), 1u);
        ++picks[rows.begin()->first];
    }
    EXPECT_EQ(picks, (std::map<PopKey, int>{{{80, 1}, 3}, {{84, 2}, 5}, {{90, 1}, 2}}));
}

TEST_F(OneKindTest, TheFloorsEntryWrittenAgainUntilTheNextFloor) {
    Play();
    StartFloor(5, {3});
    const PopWeights first{{{84, 2}, 5}};
    EXPECT_EQ(MonstersOn(5), first);
    NewTurn(11, {0});
    EXPECT_EQ(MonstersOn(5), first);
    NewTurn(12, {9});
    EXPECT_EQ(MonstersOn(5), first);
    // Floor 12 adds 88/1: draw 10 ends in it.
    StartFloor(12, {9});
    EXPECT_EQ(MonstersOn(12), (PopWeights{{{88, 1}, 9}}));
}

// Every floor start: the monster-setting byte +0x1BC back to 0 and every
// house row {10, 0, ...}, over a byte and rows of the game's own.
TEST_F(OneKindTest, FloorStartClearsMonsterSettingByteAndFillsHouseRows) {
    const auto setting =
        game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kFloorByte444;
    constexpr int kHouseRowCountIndex = 6;
    constexpr int kHouseRowWords = 9;
    const std::vector<std::uint16_t> houseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};
    Play();
    const auto HouseRows = [&] {
        return sim::SectionRows(Mem(), game::kSection7, kHouseRowCountIndex, kHouseRowWords);
    };
    for (const std::uint16_t floor : {5, 6}) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        Mem().Set(setting, std::uint8_t{7});
        // The rows follow the table's row offsets, one word each.
        const game::GameAddress table = game::TheGameSnapshot().dungeonSections[game::kSection7];
        const std::size_t rowCount = HouseRows().size();
        ASSERT_NE(rowCount, 0u);
        const game::GameAddress firstRow = table + static_cast<std::uint32_t>(2 * rowCount);
        for (std::uint32_t at = 0; at < rowCount * kHouseRowWords; ++at) {
            Mem().SetU16((firstRow + 2 * at).Value(), static_cast<std::uint16_t>(at + 1));
        }
        StartFloor(floor, {0});
        EXPECT_EQ(Mem().Get(setting), 0);
        for (const auto& row : HouseRows()) EXPECT_EQ(row, houseRow);
    }
}

}  // namespace
