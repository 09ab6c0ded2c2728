// ShinsouLoop's floor-start tables: the monster tables laid out per section,
// the trap table of dungeon type 20, the item edits, the houses, the dungeon
// state bytes and the section HP bonus.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/pop_control.h"
#include "shinsou_loop_fixture.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"

namespace sim {
namespace {

// {kind, level, pop number} of an entry, in table order.
using Entry = std::tuple<std::uint16_t, std::uint8_t, std::uint16_t>;

// Checks the tables and state the hack prepares for a floor: which monsters, traps and items may
// appear, the house rows, some dungeon state bytes and the monsters' extra HP. The table tests
// call the hack's setter functions directly and reduce the rows to what is valid on one floor, so
// that two floors or dungeon types can be compared as plain lists. The later tests start a floor
// and read game memory or the stored monster statuses. Ten-floor sections are the thread running
// through all of it.
class ShinsouLoopTablesTest : public ShinsouLoopTest {
protected:
    // The entries valid on `floor`, in table order.
    static std::vector<Entry> On(const hack::PopTable& table, std::uint16_t floor) {
        std::vector<Entry> entries;
        for (const hack::PopData& e : table) {
            // Both ends count: a row with first floor 2 and a count of 2 is valid on floors 2 and
            // 3.
            if (e.firstFloor <= floor && floor <= e.LastFloor()) entries.emplace_back(e.id, e.level, e.popNumber);
        }
        return entries;
    }
    static Entry Of(int monsterType, std::uint16_t pop) {
        // The tests name monsters by type number, but the table stores kind and level, so the
        // number is converted before comparing.
        const game::Monster m(monsterType);
        return {m.kind, static_cast<std::uint8_t>(m.level), pop};
    }
    const hack::PopTable& MonsterTable(std::uint8_t type) {
        Loop& hack = Play(type, 5);
        Run([&] { hack.SetMonsterPopControlData(); });
        // These checks run for each type asked for, even one whose table turns out empty.
        EXPECT_EQ(hack.monsterPop.dungeonType, type);
        EXPECT_TRUE(hack.monsterPop.enabled);
        return hack.monsterPop.table;
    }
};

TEST_F(ShinsouLoopTablesTest, EverySectionRepeatsThePatternOfType22) {
    const hack::PopTable& table = MonsterTable(22);
    // The pattern has 26 rows and is laid out for ten sections, 260 rows in all.
    EXPECT_EQ(table.size(), 26u * 10u);
    for (std::uint16_t floor = 10; floor < 100; ++floor) {
        // Each floor is compared with the same place in the section from 10 to 19: floor 37 gives
        // 37 % 10 + 10 = 17.
        EXPECT_EQ(On(table, floor), On(table, floor % 10 + 10)) << floor;
    }
    // The loop never reaches the first section, so floor 7 is tied to the pattern here and then
    // spelled out in full.
    EXPECT_EQ(On(table, 37), On(table, 7));
    EXPECT_EQ(On(table, 7), (std::vector<Entry>{Of(209, 1), Of(183, 10), Of(285, 10), Of(288, 10), Of(291, 10),
                                                Of(282, 1), Of(189, 5), Of(177, 10), Of(258, 10), Of(277, 10),
                                                Of(204, 10), Of(213, 3), Of(195, 10), Of(235, 10), Of(264, 5),
                                                Of(274, 10)}));
    // The last section ends with floor 99 and nothing spills over onto floor 100.
    EXPECT_TRUE(On(table, 100).empty());
}

TEST_F(ShinsouLoopTablesTest, Type20StartsEachSectionWithKiguniAndItsFirstSectionOnFloor2) {
    const hack::PopTable& table = MonsterTable(20);
    const std::vector<Entry> kiguni{Of(218, 10)};
    EXPECT_EQ(On(table, 1), (std::vector<Entry>{Of(218, 10)}));
    EXPECT_EQ(On(table, 10), kiguni);
    EXPECT_EQ(On(table, 90), kiguni);
    // The same list is expected on floors 11 and 2: floor 1 holds kind 218's entry alone, as floor
    // 10 does, so the first section's pattern is not shifted.
    const std::vector<Entry> opening{Of(213, 3),   Of(195, 10), Of(235, 10), Of(274, 10), Of(204, 5),
                                     Of(209, 1),   Of(282, 1),  Of(189, 5),  Of(177, 10), Of(183, 10),
                                     Of(258, 10),  Of(277, 10), Of(285, 10), Of(288, 10), Of(291, 10)};
    EXPECT_EQ(On(table, 11), opening);
    EXPECT_EQ(On(table, 2), opening);
    // The section-0 rows of +1 begin on floor 2 and end where the others do.
    const auto first = std::find_if(table.begin(), table.end(), [](const hack::PopData& e) {
        return e.id == game::Monster(213).kind && e.firstFloor < 10;
    });
    // The search may find nothing, so this has to stop the test before the iterator is used.
    ASSERT_NE(first, table.end());
    EXPECT_EQ(first->firstFloor, 2);
    EXPECT_EQ(first->floorCount, 2);
}

TEST_F(ShinsouLoopTablesTest, GroupsShareTheirPatternAndOtherTypesGetAnEmptyTable) {
    // On returns its own list, which stays usable while further types are selected below.
    const std::vector<Entry> type15 = On(MonsterTable(15), 30);
    EXPECT_EQ(On(MonsterTable(27), 30), type15);
    // Type 29 lays out type 15's section without イヌワシ天狗.
    std::vector<Entry> without245 = type15;
    // Erasing keeps the order of the other entries, so the comparison also requires type 29 to
    // list them in the same order.
    std::erase(without245, Of(245, 10));
    EXPECT_EQ(On(MonsterTable(29), 30), without245);
    EXPECT_EQ(type15.size(), 9u + 3u);
    // All-floor rows of type 16 first, then its section rows.
    const hack::PopTable& type16 = MonsterTable(16);
    // Ten rows hold for all floors and stand once; 17 rows are repeated for each of ten sections,
    // which makes 180.
    EXPECT_EQ(type16.size(), 10u + 17u * 10u);
    EXPECT_EQ(type16.front().firstFloor, 1);
    EXPECT_EQ(type16.front().floorCount, 99);
    EXPECT_EQ(On(MonsterTable(33), 45), On(type16, 45));

    // MonsterTable has already checked the type and the enabled mark, so an unlisted type gets a
    // table that is switched on but has no rows.
    EXPECT_TRUE(MonsterTable(23).empty());
}

TEST_F(ShinsouLoopTablesTest, TrapTableOfType20AloneAndItemEdits) {
    Loop& hack = Play(20, 5);
    Run([&] {
        hack.SetTrapPopControlData();
        hack.SetItemPopControlData();
    });
    EXPECT_EQ(hack.trapPop.table.size(), 27u);
    EXPECT_EQ(hack.trapPop.dungeonType, 20u);
    // No trap row depends on the section; each starts on floor 1 and spans 100 floors.
    for (const hack::PopData& row : hack.trapPop.table) {
        EXPECT_EQ(row.firstFloor, 1);
        EXPECT_EQ(row.floorCount, 100);
    }
    EXPECT_EQ(hack.trapPop.table.front().id, 4);
    EXPECT_EQ(hack.trapPop.table[10].id, 20);
    EXPECT_EQ(hack.trapPop.table[10].popNumber, 1);
    EXPECT_EQ(hack.trapPop.table.back().id, 39);

    Loop& other = Play(16, 5);
    Run([&] { other.SetTrapPopControlData(); });
    EXPECT_TRUE(other.trapPop.table.empty());
    // Unlike the monster table, the trap control is not even switched on for another type: its
    // dungeon type stays 0.
    EXPECT_EQ(other.trapPop.dungeonType, 0u);
    EXPECT_FALSE(other.trapPop.enabled);
}

TEST_F(ShinsouLoopTablesTest, ItemTablesLoseBraceletsAndMergeTwoKinds) {
    const auto kinds = [](const hack::PopTable& table) {
        std::vector<std::uint16_t> ids;
        for (const hack::PopData& e : table) ids.push_back(e.id);
        // Sorting makes the comparison independent of the row order, while duplicates still count.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    for (const std::uint8_t type : {16, 20}) {
        DungeonBlockSpec spec = DeepDungeonSpec(type);
        OneItemListPerPopType(spec, 3, 3);
        // One bracelet, 81, survives for both types and 106 for type 20 alone; the other four must
        // go.
        spec.items.lists[2] = {{5, 105}, {5, 99}, {5, 103}, {5, 106}, {5, 89}, {5, 81}};
        // Kinds 620 and 611 both turn into 619 but remain two rows, and 600 is there to show that
        // other kinds are not touched.
        spec.items.lists[14] = {{5, 620}, {5, 611}, {5, 600}};
        Loop& hack = SelectIn<Loop>(spec, 5);
        Run([&] { hack.SetItemPopControlData(); });
        const std::vector<std::uint16_t> bracelets =
            type == 20 ? std::vector<std::uint16_t>{81, 106} : std::vector<std::uint16_t>{81};
        EXPECT_EQ(kinds(*hack.itemPop.GetTable(2)), bracelets) << int{type};
        EXPECT_EQ(kinds(*hack.itemPop.GetTable(14)), (std::vector<std::uint16_t>{600, 619, 619})) << int{type};
        EXPECT_EQ(hack.itemPop.dungeonType, type);
    }
}

TEST_F(ShinsouLoopTablesTest, HouseRowsAndStateBytesAtFloorStart) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::vector<std::uint16_t> houseRow;
        std::uint8_t byte446;
    };
    // On floor 99 the entry of 10 in the first column gives way to 100 in the seventh. Byte 446
    // reads 97 on floor 37 but equals the floor on 98 and 99, while byte 448 is the floor itself
    // in every row.
    const Case cases[] = {
        {16, 37, {10, 0, 0, 0, 0, 0, 0, 0, 0}, 97},
        {22, 98, {10, 0, 0, 0, 0, 0, 0, 0, 0}, 98},
        {22, 99, {0, 0, 0, 0, 0, 0, 100, 0, 0}, 99},
    };
    for (const Case& c : cases) {
        Play(c.type, c.floor);
        StartFloor(c.floor);
        for (const auto& row : SectionRows(Mem(), game::kSection7, 6, 9)) {
            EXPECT_EQ(row, c.houseRow) << int{c.type} << "/" << c.floor;
        }
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        EXPECT_EQ(Mem().U8(state + 446), c.byte446) << c.floor;
        EXPECT_EQ(Mem().U8(state + 448), c.floor) << c.floor;
        EXPECT_EQ(Mem().U8(state + 430), 3) << c.floor;
    }
}

TEST_F(ShinsouLoopTablesTest, SectionBonusRaisesMaxHpByCompletedSections) {
    const game::Monster kinds[] = {game::Monster(91, 90), game::Monster(91, 99), game::Monster(177),
                                   game::Monster(291)};
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t bonus;
    };
    // Ten HP are added per completed section: floor 37 has three behind it and gets 30, floor 99
    // gets 90, floor 9 none.
    for (const Case& c : {Case{16, 9, 0}, Case{16, 37, 30}, Case{15, 99, 90}}) {
        Loop& hack = Play(c.type, c.floor);
        StartFloor(c.floor);
        for (const game::Monster& key : kinds) {
            const auto stored = hack.monsterStatus.Statuses().find(key);
            ASSERT_NE(stored, hack.monsterStatus.Statuses().end()) << c.floor;
            // The base value is read from the pristine data, so a bonus already applied cannot
            // slip into the expected sum.
            const game::MonsterStatusAll pristine(key, game::DataSource::kPristine);
            // The sum is capped at 0x7FFF, or 32767, so a monster near that limit gets less than
            // the full bonus.
            const int expected = std::min(pristine.Status()[game::MonsterStatusRecord::kMaxHp] + c.bonus, 0x7FFF);
            EXPECT_EQ(stored->second.Status()[game::MonsterStatusRecord::kMaxHp], expected) << c.floor;
        }
        // The count is the same on floor 9, so statuses are stored even when the bonus is 0.
        EXPECT_EQ(hack.monsterStatus.Statuses().size(), 10u + 17u);
    }
    Loop& hack = Play(20, 37);
    StartFloor(37);
    // Type 20 gets no bonus: on the same floor 37 that gives type 16 its 30 HP, nothing is stored.
    EXPECT_TRUE(hack.monsterStatus.Statuses().empty());
}

}  // namespace
}  // namespace sim
