// MaxHPFloor against the simulated game through the driver and the per-object pass: the hero's max HP by floor,
// the count pairs by dungeon type, the pop tables and the starting items.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/max_hp_floor.h"
#include "state_pop_fixture.h"
#include "support/hero_inventory.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// Plays the hack in a simulated dungeon and checks its effect on the hero's maximum HP, the count
// words, the item category weights, the starting items and the pop tables. Most tests fill the
// fields with values the hack would not produce, start a floor and compare what memory then holds.
// The starting items come from RunAddHaveItem instead, and are read back slot by slot. The pop
// tests derive from this fixture, so its play on floor 10 is set up first and their own block is
// selected after it.
class MaxHPFloor : public sim::HakujaHackTest<hacks::VeyraHackMaxHPFloor> {
protected:
    hacks::VeyraHackMaxHPFloor& hack = Play(10);

    std::uint32_t InventoryItem(std::uint32_t row) {
        return Mem().Get(sim::HeroInventory(game) + game::HeroInventoryRecord::kItems[row]);
    }
};

TEST_F(MaxHPFloor, MaxHpFollowsTheCurrentFloorAtLeast15) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t want;
    };
    // The maximum is the larger of 15 and the floor: 3 gives 15, 16 gives 16. Floor 16 comes again
    // after 40 to show that it can also go down.
    for (const Case c : {Case{3, 15}, Case{15, 15}, Case{16, 16}, Case{40, 40}, Case{16, 16}}) {
        SCOPED_TRACE(c.floor);
        SetHero(CharaRecord::kMaxHp, 90);
        SetHero(CharaRecord::kHp, 12);
        StartOn(c.floor);
        NewTurn(11);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.want);
        EXPECT_EQ(Hero(CharaRecord::kHp), 12) << "HP is not written";
        // Equal: nothing written.
        Pass();
        EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    }
}

TEST_F(MaxHPFloor, CountPairsByDungeonType) {
    constexpr std::uint16_t kGame = 77;
    // A marker value: words still at 77 afterwards were not written.
    const std::vector<std::uint16_t> games(8, kGame);
    struct Case {
        std::uint8_t type;
        std::vector<std::uint16_t> want;
    };
    const Case cases[] = {
        {17, {kGame, kGame, 6, 5, kGame, kGame, kGame, kGame}},
        {15, {kGame, kGame, 6, 5, kGame, kGame, 2, 5}},
        {19, {kGame, kGame, 6, 7, kGame, kGame, 2, 5}},
        {20, {kGame, kGame, 6, 7, kGame, kGame, 2, 5}},
        {22, {kGame, kGame, 4, 7, kGame, kGame, 2, 5}},
        {30, {kGame, kGame, 4, 5, kGame, kGame, 2, 5}},
        {31, {kGame, kGame, 6, 9, kGame, kGame, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        SelectIn<hacks::VeyraHackMaxHPFloor>(sim::DeepDungeonSpec(c.type), 10);
        // Refilled after selecting, so values written for the previous type cannot satisfy this
        // one.
        SetCountWords(games);
        StartOn(12);
        EXPECT_EQ(CountWords(), c.want);
    }
    // Dungeon type 1 has no block of its own: the rows of the others.
    game.EnterDungeon(1, 12);
    SetCountWords(games);
    SetTurns(0);
    Tick();
    DriverTick();
    EXPECT_EQ(CountWords(), (std::vector<std::uint16_t>{kGame, kGame, 6, 5, kGame, kGame, 2, 5}));
}

TEST_F(MaxHPFloor, FloorStartTakesGitanOutOfTheItemCategories) {
    std::vector<Words> weights = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    ASSERT_FALSE(weights.empty());
    for (Words& row : weights) {
        // Column 12 must start above zero, or clearing it would prove nothing. The other columns
        // are expected to stay as they were.
        ASSERT_NE(row[12], 0);
        row[12] = 0;
    }
    StartOn(12);
    EXPECT_EQ(sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15), weights);
}

TEST_F(MaxHPFloor, StartingItemsInOrderWhileThereIsRoom) {
    sim::EmptyInventory(game, sim::EquipmentToo::kYes);
    EXPECT_EQ(RunAddHaveItem(), 1);
    struct Want {
        std::uint16_t kind;
        std::uint8_t flags;
    };
    // Both bracelets are kind 100, and only the first carries bit 0x08 on top of 0x01.
    const Want wants[] = {{100, 0x09}, {100, 0x01}, {57, 0x01}};
    for (std::uint32_t row = 0; row < 3; ++row) {
        const game::GameAddress item(InventoryItem(row));
        ASSERT_FALSE(item.IsZero()) << row;
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), wants[row].kind) << row;
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), wants[row].flags) << row;
    }
    EXPECT_EQ(InventoryItem(3), 0u);
}

TEST_F(MaxHPFloor, OneFreeSlotGivesOnlyTheFirstBracelet) {
    const std::uint32_t taken = game.Record(301).Value();
    const std::size_t rows = game::HeroInventoryRecord::kItems.kCount;
    // Fills every slot but the last with the same item. The call must then place the first of its
    // three items, drop the other two and still return 1.
    for (std::uint32_t row = 0; row < rows; ++row) sim::SetInventoryEntry(game, row, row + 1 < rows ? taken : 0);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress item(InventoryItem(rows - 1));
    ASSERT_FALSE(item.IsZero());
    EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), 100);
    EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), 0x09);
}

// --- Pop tables, as the floor start writes them.

std::vector<sim::TrapRowSpec> MaxHpTrapRows() {
    std::vector<sim::TrapRowSpec> rows;
    // All ten kinds get weight 3 on floors 1 to 99, yet only kind 4 is expected to remain after
    // the floor start.
    for (const std::uint8_t kind : {6, 7, 39, 16, 34, 36, 25, 26, 27, 4}) rows.push_back({1, 99, 3, kind});
    return rows;
}

class MaxHPFloorPop : public sim::StatePopTest<MaxHPFloor> {
protected:
    // Item entries start at weight 9, which differs from the fixed weights the hack writes, so
    // untouched kinds such as 3 and 60 can be told from changed ones.
    MaxHPFloorPop() {
        SelectIn<hacks::VeyraHackMaxHPFloor>(
            sim::RoomyPopBlock::Spec(
                15, {{1, 99, 5, 123, 1}, {1, 99, 7, 123, 2}, {1, 99, 2, 123, 3}, {1, 99, 8, 80, 1}}, MaxHpTrapRows(),
                {{0, {{9, 1}, {9, 3}}}, {1, {{9, 48}, {9, 50}, {9, 60}}}, {2, {{9, 100}}},
                 {kShopList, {{9, 57}, {9, 373}}}}),
            10);
    }
};

TEST_F(MaxHPFloorPop, PotMonstersAndTraps) {
    StartOn(5);
    // Only level 1 of type 123 changes, from 5 to 6. Level 3 stays at 2, so there is no common
    // minimum for the levels.
    EXPECT_EQ(MonstersOn(5), (sim::PopWeights{{{123, 1}, 6}, {{123, 2}, 7}, {{123, 3}, 2}, {{80, 1}, 8}}));
    EXPECT_EQ(TrapsOn(5), (sim::PopWeights{{{4, 0}, 3}}));
}

TEST_F(MaxHPFloorPop, FixedItemWeights) {
    StartOn(12);
    ExpectItemWeights({{1, {{0, 10}}}, {3, {{0, 9}}}, {48, {{1, 100}}}, {50, {{1, 1}}}, {60, {{1, 9}}},
                       {100, {{2, 150}}}, {57, {{kShopList, 60}}}, {373, {{kShopList, 80}}}});
}

}  // namespace
