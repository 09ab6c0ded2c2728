/*
 * Checks the functions that fill or edit the tables of floor ranges, pop numbers and kinds for
 * monsters, traps, items and houses. A test builds a dungeon in memory and enters floor 3, which
 * sets the dungeon type the functions read. It then hands a control object to one of them and
 * compares the resulting tables entry by entry, order included. Several controls hold a stray
 * entry beforehand, to prove that filling starts from a clean table. The item edit rows are also
 * applied directly to two handwritten tables, without any filling step.
 */
#include "hacks/common/pop_data_bodies.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/records/monster.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

using namespace hack;
using namespace hacks;

namespace {

using game::Monster;

// Takes an inclusive last floor and stores a count instead: floors 70 to 79 become first 70, count
// 10. The casts are required because the subtraction yields an int, and a braced initializer does
// not allow narrowing. A last floor below first - 1 would wrap to a huge count.
PopData Entry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, const Monster& monster,
              std::uint32_t extra = 0) {
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, monster.kind,
            static_cast<std::uint8_t>(monster.level), extra};
}
// Level and extra are always 0 for traps, so any other value coming from the code under test makes
// the comparison fail.
PopData TrapEntry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, std::uint16_t kind) {
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, kind, 0, 0};
}

// The argument order differs from Entry: kind and pop number come first, floors last. The default
// range of 1 to 9999 stands for an entry without a floor limit.
PopData ItemEntry(std::uint16_t kind, std::uint16_t pop, std::uint16_t first = 1, std::uint16_t last = 9999) {
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, kind, 0, 0};
}

// Kind-range tests of the edit rows, for the case table below.
namespace ir = item_pop_rows;
// Both ends of a range belong to it. In the case table, 44 and 79 disappear while 43 and 80 stay.
constexpr KindRangeEdit kDropShields[] = {ir::DropKinds(44, 79)};
constexpr KindRangeEdit kDropWeaponsAndArrows[] = {ir::DropKinds(1, 43), ir::DropKinds(128, 145)};
// The product is cut to 16 bits, so 16384 * 4 = 65536 becomes 0, while 3 becomes 12.
constexpr KindRangeEdit kArrowsTimes4[] = {ir::MapKindsPop(128, 145, PopNumTimesWrapping<4>)};
constexpr KindRangeEdit kGrassThirds[] = {ir::MapKindsPop(156, 189, PopNumDividedBy<3>)};
// Multiplying first keeps more of the value: 8 * 4 = 32, and 32 / 3 = 10; 1 * 4 = 4, and 4 / 3 =
// 1.
constexpr KindRangeEdit kBraceletsTimes4ThenThirds[] = {ir::MapKindsPop(80, 127, PopNumTimesWrapping<4>),
                                                        ir::MapKindsPop(80, 127, PopNumDividedBy<3>)};
// Dividing first loses the remainder: 8 / 3 = 2, times 4 is 8; 1 / 3 = 0, and it stays 0. Together
// with the row above this proves that the tests run in their listed order.
constexpr KindRangeEdit kBraceletsThirdsThenTimes4[] = {ir::MapKindsPop(80, 127, PopNumDividedBy<3>),
                                                        ir::MapKindsPop(80, 127, PopNumTimesWrapping<4>)};
// The ranges overlap on purpose. Kind 43 is only halved, from 8 to 4, while 44 and 79 match both
// tests and are gone in the end.
constexpr KindRangeEdit kHalvedThenDropped[] = {ir::MapKindsPop(1, 79, PopNumDividedBy<2>), ir::DropKinds(44, 79)};
// KeepKinds has to come before the drop, since it ends the processing of kind 44. Kinds 128 and
// 145 turn into 156 and then also meet the last test: 16384 / 3 = 5461 and 3 / 3 = 1. The entry
// that was 156 from the start goes from 1 to 0.
constexpr KindRangeEdit kKeptThenRetyped[] = {ir::KeepKinds(44, 44), ir::DropKinds(44, 79),
                                              ir::RetypeKinds(128, 145, 156),
                                              ir::MapKindsPop(156, 189, PopNumDividedBy<3>)};

// Takes the base class so that monster, trap, item and house controls share one check. Filling has
// to record the dungeon type, set the mode and enable the control.
void ExpectFilledFor(const PopControlBase& control, std::uint32_t type, std::uint32_t mode) {
    EXPECT_EQ(control.dungeonType, type);
    EXPECT_EQ(control.mode, mode);
    EXPECT_TRUE(control.enabled);
}

class PopDataBodies : public sim::AttachedGameTest {
protected:
    // A dungeon of `type` (5 is deep enough for the rows) with these rows,
    // entered on floor 3.
    void Enter(std::uint8_t type, std::vector<sim::MonsterRowSpec> monsters, std::vector<sim::TrapRowSpec> traps = {}) {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(type);
        spec.monsters = std::move(monsters);
        // An empty trap list means that the synthetic dungeon keeps its own traps. Monsters, by
        // contrast, are replaced even by an empty list.
        if (!traps.empty()) spec.traps = std::move(traps);
        // The dungeon is held by the fixture so that it stays in place after this function
        // returns; entering again replaces the earlier one.
        dungeon_.emplace(game, spec);
        dungeon_->Enter(3);
    }

    std::optional<sim::CustomDungeon> dungeon_;
};

TEST_F(PopDataBodies, Monster2020KeepsItsBaseRowsAndAppendsTheVariantsInOrder) {
    // Two rows survive: kind 91 is cut to floors 70 to 79 and keeps its 4, and kind 50 is
    // unchanged. Kind 94 vanishes, and the rows for 123, 110 and 82 give way to entries on other
    // floors.
    Enter(5, {{1, 98, 4, 91, 1}, {1, 30, 3, 94, 1}, {1, 20, 2, 123, 2}, {10, 11, 5, 110, 2},
               {5, 11, 4, 82, 3}, {1, 10, 8, 50, 1}});
    MonsterPopControl monsters;
    // This entry and the choice floor 9 are leftovers from an imagined earlier fill. Neither may
    // be left afterwards.
    monsters.table = {Entry(1, 5, 1, Monster(60, 1))};
    monsters.lastChoiceFloor = 9;
    SetMonsterPopData2020(monsters);

    ExpectFilledFor(monsters, 5, 2);
    EXPECT_EQ(monsters.lastChoiceFloor, 0u);
    const PopTable expected{
        Entry(70, 79, 4, Monster(91, 1)),   Entry(1, 10, 8, Monster(50, 1)),    Entry(5, 79, 7, Monster(123, 4)),
        Entry(61, 65, 2, Monster(110, 1)),  Entry(71, 75, 1, Monster(110, 1)),  Entry(80, 86, 3, Monster(110, 1)),
        Entry(90, 99, 4, Monster(110, 1)),  Entry(50, 52, 5, Monster(110, 2)),  Entry(61, 65, 3, Monster(110, 2)),
        Entry(71, 75, 2, Monster(110, 2)),  Entry(84, 88, 3, Monster(110, 2)),  Entry(90, 94, 3, Monster(110, 2)),
        Entry(95, 99, 5, Monster(110, 2)),  Entry(80, 89, 3, Monster(110, 3)),  Entry(90, 93, 4, Monster(110, 3)),
        Entry(94, 99, 6, Monster(110, 3)),  Entry(87, 99, 5, Monster(82, 2)),   Entry(80, 99, 6, Monster(165, 1)),
        Entry(80, 99, 6, Monster(77, 1)),   Entry(80, 99, 6, Monster(121, 3)),  Entry(80, 99, 6, Monster(141, 1)),
        Entry(80, 99, 3, Monster(147, 1)),  Entry(80, 99, 2, Monster(143, 1)),  Entry(80, 99, 6, Monster(128, 3)),
        Entry(80, 99, 10, Monster(126, 1), 1), Entry(80, 99, 10, Monster(126, 1), 2),
        Entry(80, 99, 10, Monster(126, 1), 3), Entry(80, 99, 10, Monster(82, 3), 2),
        Entry(80, 99, 10, Monster(82, 3), 3),  Entry(80, 99, 10, Monster(155, 1), 3),
        Entry(80, 99, 10, Monster(124, 3), 3),
    };
    // The comparison includes order and the extra field. Monster(126, 1) appears three times with
    // the same floors and pop number, and only extra values 1, 2 and 3 tell those entries apart.
    EXPECT_EQ(monsters.table, expected);
}

TEST_F(PopDataBodies, PotMonstersGetAtLeastFive) {
    // Levels 1 to 3 of kind 123 are raised to 5 if they are lower, so 2 and 0 become 5 and 9
    // stays. Level 4 and kind 80 keep their 1, which shows that the minimum depends on both kind
    // and level.
    Enter(5, {{1, 9, 2, 123, 1}, {1, 9, 9, 123, 2}, {1, 9, 0, 123, 3}, {1, 9, 1, 123, 4}, {1, 9, 1, 80, 1}});
    MonsterPopControl monsters;
    SetMonsterPopDataPotMonstersAtLeast5(monsters);
    ExpectFilledFor(monsters, 5, 0);
    EXPECT_EQ(monsters.table, (PopTable{Entry(1, 9, 5, Monster(123, 1)), Entry(1, 9, 9, Monster(123, 2)),
                                        Entry(1, 9, 5, Monster(123, 3)), Entry(1, 9, 1, Monster(123, 4)),
                                        Entry(1, 9, 1, Monster(80, 1))}));
}

TEST_F(PopDataBodies, TrapBodiesRemoveTheirKinds) {
    // The second number of a row is a count of floors, not the last floor: 60 with 20 floors ends
    // at 79. That is why the expected entry is written as 60 to 79.
    Enter(5, {}, {{1, 98, 3, 28}, {1, 98, 4, 17}, {1, 98, 5, 5}, {60, 20, 2, 38}});
    struct Case {
        const char* name;
        void (*body)(TrapPopControl&);
        PopTable expected;
    };
    const Case cases[] = {
        {"without 28", SetTrapPopDataWithout28,
         {TrapEntry(1, 98, 4, 17), TrapEntry(1, 98, 5, 5), TrapEntry(60, 79, 2, 38)}},
        {"without 17", SetTrapPopDataWithout17,
         {TrapEntry(1, 98, 3, 28), TrapEntry(1, 98, 5, 5), TrapEntry(60, 79, 2, 38)}},
        {"2020", SetTrapPopData2020,
         {TrapEntry(1, 69, 3, 28), TrapEntry(1, 98, 4, 17), TrapEntry(1, 69, 5, 5), TrapEntry(60, 79, 2, 38),
          TrapEntry(70, 99, 10, 38)}},
    };
    // The first two functions each remove one kind and leave the rest in order. The 2020 one
    // removes none: it ends kinds 28 and 5 at floor 69, leaves 17 and 38 as they are, and appends
    // kind 38 with pop number 10 for floors 70 to 99.
    for (const Case& c : cases) {
        TrapPopControl traps;
        traps.table = {TrapEntry(1, 2, 3, 4)};
        c.body(traps);
        ExpectFilledFor(traps, 5, 0);
        EXPECT_EQ(traps.table, c.expected) << c.name;
    }
}

TEST_F(PopDataBodies, ItemBodyType15LeavesEveryTableEmptyElsewhere) {
    Enter(14, {});
    ItemPopControl items;
    // Without this entry, a function that returned early without clearing the tables would pass
    // the check below.
    items.AddWithPopNum(0, 5, 3);
    // In a dungeon of type 14 the control is still marked as filled and enabled, but none of its
    // tables receives an entry.
    SetItemPopDataType15Without399(items);
    ExpectFilledFor(items, 14, 0);
    EXPECT_TRUE(items.IsEmpty());
}

TEST_F(PopDataBodies, ItemBodiesDropTheirKind) {
    struct Case {
        const char* name;
        std::uint8_t type;
        void (*body)(ItemPopControl&);
        std::uint16_t kind;
        // Floors on which the kind must be gone.
        std::uint16_t firstFloor;
        std::uint16_t lastFloor;
    };
    const Case cases[] = {
        {"182", 2, SetItemPopDataWithout182, 182, 1, 9999},
        {"399 deep in type 15", 15, SetItemPopDataType15Without399, 399, 98, 99},
    };
    for (const Case& c : cases) {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(c.type);
        // Sending each floor to item table 0 means that the checks below need to look at only one
        // table of the control.
        for (sim::DungeonFloorSpec& floor : spec.floors) floor.itemTable = 0;
        // The second kind, 6, is there so that the table still has entries when the kind under
        // test is dropped everywhere.
        spec.items.lists = {{{10, c.kind}, {20, 6}}};
        spec.items.tables = {std::vector<int>(15, 0)};
        sim::CustomDungeon dungeon(game, spec);
        dungeon.Enter(3);

        ItemPopControl items;
        c.body(items);
        ExpectFilledFor(items, c.type, 0);
        const PopTable& floorTable = *items.GetTable(0);
        bool keptElsewhere = false;
        for (const PopData& entry : floorTable) {
            if (entry.id != c.kind) continue;
            // The last floor is first + count - 1, so an entry for floors 1 to 97 gives 1 + 97 - 1
            // = 97 and just misses the banned range that starts at 98.
            const int last = entry.firstFloor + entry.floorCount - 1;
            EXPECT_TRUE(last < c.firstFloor || entry.firstFloor > c.lastFloor) << c.name << " " << entry.firstFloor;
            keptElsewhere = true;
        }
        // Kind 182 is banned from floor 1 on, so no entry of it may be left. Kind 399 is banned
        // only on 98 and 99 and has to survive on other floors; a function that removed it
        // completely would fail here.
        EXPECT_EQ(keptElsewhere, c.firstFloor > 1) << c.name;
        EXPECT_FALSE(floorTable.empty()) << c.name;
    }
}

// The rows in order on a normal shop (table 15) beside a floor table that
// only group 101 reaches.
TEST_F(PopDataBodies, ItemEditRowsApplyInOrder) {
    Enter(5, {});
    // The kinds sit on the edges of the ranges under test, such as 43 and 44 or 79 and 80, so a
    // limit that is off by one shows up. Kind 17 comes last and has limited floors, for the cases
    // that add it, remove it or cut its range.
    const PopTable shop{ItemEntry(43, 8),  ItemEntry(44, 8),    ItemEntry(79, 8),  ItemEntry(80, 8),
                        ItemEntry(127, 1), ItemEntry(128, 16384), ItemEntry(145, 3), ItemEntry(156, 1),
                        ItemEntry(17, 6, 1, 20)};
    const PopTable floorTable{ItemEntry(44, 7), ItemEntry(17, 7)};
    struct Case {
        const char* name;
        std::vector<ItemPopRow> rows;
        PopTable expectedShop;
        PopTable expectedFloor;
    };
    // The expected floor table for cases whose rows address only the shop. It shows that an edit
    // does not spill over into table 1.
    const PopTable keptFloor = floorTable;
    // In the last case, removing floors 5 to 10 splits an entry in two, and both halves keep the
    // pop number: 1 to 20 becomes 1 to 4 and 11 to 20. An added entry goes to the end of its
    // table, and a later Remove takes it out again, so swapping the two rows changes the result.
    const Case cases[] = {
        {"drop 44-79, its edges too",
         {ir::ByKindRanges(kShopItemTables, kDropShields)},
         {ItemEntry(43, 8), ItemEntry(80, 8), ItemEntry(127, 1), ItemEntry(128, 16384), ItemEntry(145, 3),
          ItemEntry(156, 1), ItemEntry(17, 6, 1, 20)},
         keptFloor},
        {"drop 1-43 and 128-145",
         {ir::ByKindRanges(kShopItemTables, kDropWeaponsAndArrows)},
         {ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 8), ItemEntry(127, 1), ItemEntry(156, 1)},
         keptFloor},
        {"x4 wraps at 65536, 1 / 3 = 0",
         {ir::ByKindRanges(15, kArrowsTimes4), ir::ByKindRanges(15, kGrassThirds)},
         {ItemEntry(43, 8), ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 8), ItemEntry(127, 1),
          ItemEntry(128, 0), ItemEntry(145, 12), ItemEntry(156, 0), ItemEntry(17, 6, 1, 20)},
         keptFloor},
        {"a row's tests in its order",
         {ir::ByKindRanges(15, kBraceletsTimes4ThenThirds)},
         {ItemEntry(43, 8), ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 10), ItemEntry(127, 1),
          ItemEntry(128, 16384), ItemEntry(145, 3), ItemEntry(156, 1), ItemEntry(17, 6, 1, 20)},
         keptFloor},
        {"the other order",
         {ir::ByKindRanges(15, kBraceletsThirdsThenTimes4)},
         {ItemEntry(43, 8), ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 8), ItemEntry(127, 0),
          ItemEntry(128, 16384), ItemEntry(145, 3), ItemEntry(156, 1), ItemEntry(17, 6, 1, 20)},
         keptFloor},
        {"a kept kind skips the drop; a retyped kind meets the later tests as its new kind",
         {ir::ByKindRanges(15, kKeptThenRetyped)},
         {ItemEntry(43, 8), ItemEntry(44, 8), ItemEntry(80, 8), ItemEntry(127, 1), ItemEntry(156, 5461),
          ItemEntry(156, 1), ItemEntry(156, 0), ItemEntry(17, 6, 1, 20)},
         keptFloor},
        {"changed, then dropped",
         {ir::ByKindRanges(15, kHalvedThenDropped)},
         {ItemEntry(43, 4), ItemEntry(80, 8), ItemEntry(127, 1), ItemEntry(128, 16384), ItemEntry(145, 3),
          ItemEntry(156, 1), ItemEntry(17, 3, 1, 20)},
         keptFloor},
        {"removed, then added back",
         {ir::Remove(kAllItemTables, 17), ir::Add(15, 17, 30, 40, 2)},
         {ItemEntry(43, 8), ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 8), ItemEntry(127, 1),
          ItemEntry(128, 16384), ItemEntry(145, 3), ItemEntry(156, 1), ItemEntry(17, 2, 30, 40)},
         {ItemEntry(44, 7)}},
        {"added, then removed",
         {ir::Add(15, 17, 30, 40, 2), ir::Remove(kAllItemTables, 17)},
         {ItemEntry(43, 8), ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 8), ItemEntry(127, 1),
          ItemEntry(128, 16384), ItemEntry(145, 3), ItemEntry(156, 1)},
         {ItemEntry(44, 7)}},
        {"pop number, kind and floors",
         {ir::PopNumber<9>(kFloorItemTables, 44), ir::ChangeKind(kShopItemTables, 43, 42),
          ir::RemoveFromFloors(kAllItemTables, 17, 5, 10)},
         {ItemEntry(42, 8), ItemEntry(44, 8), ItemEntry(79, 8), ItemEntry(80, 8), ItemEntry(127, 1),
          ItemEntry(128, 16384), ItemEntry(145, 3), ItemEntry(156, 1), ItemEntry(17, 6, 1, 4),
          ItemEntry(17, 6, 11, 20)},
         {ItemEntry(44, 9), ItemEntry(17, 7, 1, 4), ItemEntry(17, 7, 11, 9999)}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new control, since the edits change the tables in place.
        ItemPopControl items;
        *items.GetTable(15) = shop;
        *items.GetTable(1) = floorTable;
        ApplyItemPopEdits(items, c.rows);
        EXPECT_EQ(*items.GetTable(15), c.expectedShop) << c.name;
        EXPECT_EQ(*items.GetTable(1), c.expectedFloor) << c.name;
        // None of these rows forces a pop type to be empty, so the flags must keep their initial
        // false, even where an edit removed entries.
        EXPECT_EQ(items.forceEmpty, (std::array<bool, 3>{})) << c.name;
    }
}

// A filler loads what it starts from: one table of another dungeon type into
// a table of its choice, or all of the current one's; the forced pop type
// alone is flagged.
TEST_F(PopDataBodies, ItemFillerLoadsTablesAndForcesEmptyLists) {
    sim::DungeonBlockSpec current = sim::SyntheticDungeonSpec(5);
    // The two dungeons get different last arguments here, 1 and 2, so tables loaded from one can
    // be told apart from those of the other.
    sim::OneItemListPerPopType(current, 1, 1);
    sim::DungeonBlockSpec other = sim::SyntheticDungeonSpec(16);
    sim::OneItemListPerPopType(other, 1, 2);
    const sim::DungeonBlockSpec others[] = {other};
    sim::CustomDungeon dungeon(game, current, others);
    dungeon.Enter(3);

    ItemPopControl loaded;
    loaded.LoadDefaultTable(16, 15);
    ASSERT_EQ(loaded.GetTable(15)->size(), 2u);
    // Copied before Clear, which empties the table that GetTable points to.
    const PopTable otherShop = *loaded.GetTable(15);
    loaded.Clear();
    loaded.LoadDefault(5);
    const PopTable ownFloorWeapons = *loaded.GetTable(0);
    // Guards against a meaningless match: if these tables were empty, the comparisons at the end
    // would also hold for a filler that loaded nothing.
    ASSERT_FALSE(ownFloorWeapons.empty());
    ASSERT_NE(*loaded.GetTable(16), PopTable{});

    // Without a third argument the loaded table keeps its own number, so table 15 of type 16 goes
    // into table 15. The next row names table 0 as the destination instead.
    const ItemPopRow otherShopRows[] = {ir::ForceEmpty(1), ir::LoadDefaultTable(15, 16)};
    const ItemPopRow intoAnotherTable[] = {ir::LoadDefaultTable(15, 16, 0)};
    const ItemPopRow allOwnRows[] = {ir::LoadDefault()};
    ItemPopControl items;
    // A leftover in table 2, which no row of the first fill touches. It must be gone afterwards
    // because filling clears the tables first.
    items.AddWithPopNum(2, 5, 81);
    FillItemPopData(items, otherShopRows);
    ExpectFilledFor(items, 5, 0);
    EXPECT_EQ(*items.GetTable(15), otherShop);
    EXPECT_EQ(*items.GetTable(2), PopTable{});
    EXPECT_EQ(*items.GetTable(0), PopTable{});
    EXPECT_EQ(items.forceEmpty, (std::array<bool, 3>{false, true, false}));

    // The same control is filled again without a Clear in the test, so table 15 has to lose what
    // the first fill put there.
    FillItemPopData(items, intoAnotherTable);
    EXPECT_EQ(*items.GetTable(0), otherShop);
    EXPECT_EQ(*items.GetTable(15), PopTable{});

    FillItemPopData(items, allOwnRows);
    EXPECT_EQ(*items.GetTable(0), ownFloorWeapons);
    EXPECT_EQ(*items.GetTable(16), *loaded.GetTable(16));
}

TEST_F(PopDataBodies, HouseBodyTradesKindsSevenAndEight) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(2);
    // The lists count from 0 and the control's tables from 1, so lists 6 and 7 turn up in tables 7
    // and 8. Kinds 85, 86 and 79 are left out there, 50 and 51 stay, and kinds 93 and 78 are
    // appended.
    spec.houseLists[6] = {{9, 85, 1}, {9, 86, 1}, {9, 50, 1}};
    spec.houseLists[7] = {{9, 79, 1}, {9, 79, 2}, {9, 79, 3}, {9, 51, 2}};
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(3);

    // Kinds 1-8 are emptied first, every other kind is kept; a second call
    // gives the same lists.
    HousePopSupport houses;
    // The entry in table 7 has to vanish and the one in table 9 has to remain, which marks where
    // the emptying stops.
    houses.GetTable(7)->push_back(Entry(1, 5, 3, Monster(40, 1)));
    houses.GetTable(9)->push_back(Entry(1, 5, 3, Monster(41, 1)));
    // If the function appended without emptying first, the second call would double the lists.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(testing::Message() << "call " << call);
        SetHousePopDataReadjustment(houses);
        ExpectFilledFor(houses, 2, 0);
        EXPECT_EQ(houses.tables[7], (PopTable{Entry(1, 9999, 20, Monster(50, 1)), Entry(1, 9999, 20, Monster(93, 2)),
                                              Entry(1, 9999, 20, Monster(93, 3))}));
        EXPECT_EQ(houses.tables[8], (PopTable{Entry(1, 9999, 20, Monster(51, 2)), Entry(1, 9999, 20, Monster(78, 1)),
                                              Entry(1, 9999, 20, Monster(78, 2)), Entry(1, 9999, 20, Monster(78, 3))}));
        EXPECT_EQ(houses.tables[9], (PopTable{Entry(1, 5, 3, Monster(41, 1))}));
    }
}

}  // namespace
