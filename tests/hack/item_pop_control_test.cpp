/*
 * Checks the item pop control from its edits up to the bytes it writes into the game. The first
 * tests use a bare ItemPopControl: an edit names a group, the group resolves to pop types, and
 * each of those with a table receives floor runs. Reorganization then sums overlapping runs per
 * item kind. The later tests place a synthetic dungeon block in an attached game, load tables from
 * it or write into its lists, and compare the logged writes with expected addresses and bytes.
 * Writing depends on the dungeon type, sections and floor in the shared game snapshot, so the
 * tests arrange those first.
 */
#include "hack/item_pop_control.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/dungeon_data.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

using namespace hack;

namespace {

// PopData stores a first floor and a floor count, so the inclusive last floor is converted: floors
// 3 to 7 become first 3, count 5.
PopData Entry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, std::uint16_t kind) {
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, kind, 0, 0};
}

// Pop type -> its entries, for the tables that hold any.
std::map<int, PopTable> FilledTables(ItemPopControl& control) {
    std::map<int, PopTable> filled;
    // Goes one past either end of the pop types, 0 to 27. GetTable gives null for -1, 13 and 28,
    // so null has to be ruled out before empty() is called.
    for (int popType = -1; popType <= 28; ++popType) {
        if (const PopTable* table = control.GetTable(popType); table != nullptr && !table->empty()) {
            filled[popType] = *table;
        }
    }
    return filled;
}

TEST(ItemPopControlGroups, TablesOfPopTypesAndGroups) {
    ItemPopControl control;
    EXPECT_TRUE(control.IsEmpty());
    EXPECT_FALSE(control.dirty);
    for (const int missing : {-1, 13, 28}) EXPECT_EQ(control.GetTable(missing), nullptr) << missing;

    // One pop number for the 27 tables; 13 has none and gets nothing.
    control.AddOnFloorsWithPopNums(101, 3, 7, {12}, 40);
    const std::map<int, PopTable> all = FilledTables(control);
    EXPECT_EQ(all.size(), 27u);
    EXPECT_EQ(all.count(13), 0u);
    for (const auto& [popType, table] : all) EXPECT_EQ(table, (PopTable{Entry(3, 7, 12, 40)})) << popType;
    EXPECT_TRUE(control.dirty);

    // The i-th pop type of the group's list takes the i-th pop number; a
    // short array gives the rest its first.
    struct Case {
        int group;
        Data::Array<std::uint16_t> popNumbers;
        std::map<int, std::uint16_t> popNumberOf;
    };
    // Group 113 has the positions 7, 15 and 18. With {4, 5} they get 4, 5 and, past the end of the
    // array, 4 again. In group 119 the 6 is spent on 13, which has no table, and 15 takes the 8. A
    // plain pop type such as 5 acts as a group of one and leaves the 3 unused.
    const Case cases[] = {
        {113, {1, 2, 3}, {{7, 1}, {15, 2}, {18, 3}}},
        {113, {4, 5}, {{7, 4}, {15, 5}, {18, 4}}},
        {119, {6, 8}, {{15, 8}}},  // 13 holds position 0
        {104, {9}, {{15, 9}}},
        {5, {2, 3}, {{5, 2}}},
    };
    for (const Case& c : cases) {
        ItemPopControl one;
        one.AddOnFloorsWithPopNums(c.group, 1, 9999, c.popNumbers, 77);
        std::map<int, std::uint16_t> popNumberOf;
        for (const auto& [popType, table] : FilledTables(one)) {
            ASSERT_EQ(table.size(), 1u);
            // The pop number is taken from the result itself, so this line checks floors and kind;
            // the numbers are checked by the map comparison after the loop.
            EXPECT_EQ(table[0], Entry(1, 9999, table[0].popNumber, 77));
            popNumberOf[popType] = table[0].popNumber;
        }
        EXPECT_EQ(popNumberOf, c.popNumberOf) << c.group;
    }

    // Edits on a group reach its tables only.
    control.Remove(113, 40);
    // Three of the 27 tables drop out. They are emptied, not taken away: GetTable still returns a
    // pointer for them.
    EXPECT_EQ(FilledTables(control).size(), 24u);
    for (const int popType : {7, 15, 18}) EXPECT_TRUE(control.GetTable(popType)->empty()) << popType;
    control.ChangeType(119, 40, 41);  // the normal shop only, already empty
    control.ChangeType(102, 40, 42);
    // Kind 0 matches entries of another kind here: the filled tables from 15 up go from 12 to 13
    // although they hold kind 40.
    control.ChangePopNum(105, 0, [](std::uint16_t n) { return static_cast<std::uint16_t>(n + 1); });
    for (const auto& [popType, table] : FilledTables(control)) {
        const PopData expected = popType < 15 ? Entry(3, 7, 12, 42) : Entry(3, 7, 13, 40);
        EXPECT_EQ(table, (PopTable{expected})) << popType;
    }
}

// One table traced through each edit. The run 1-10 of kind 9 loses floors 3-5 and splits into 1-2
// and 6-10, both with pop number 5. Kind 8, added on all floors with 6, becomes kind 11 and then
// gets 6 * 3 = 18. ChangePopNum has to come after ChangeType, since it looks for kind 11.
TEST(ItemPopControlGroups, EditWrappersPassTheirArguments) {
    ItemPopControl control;
    control.AddOnFloorsWithPopNum(7, 1, 10, 5, 9);
    control.AddWithPopNum(7, 6, 8);
    control.AddOnFloorsWithPopNum(13, 1, 10, 5, 9);  // no table
    control.RemoveFromFloor(7, 3, 5, 9);
    control.ChangeType(7, 8, 11);
    control.ChangePopNum(7, 11, [](std::uint16_t n) { return static_cast<std::uint16_t>(n * 3); });
    EXPECT_EQ(*control.GetTable(7), (PopTable{Entry(1, 2, 5, 9), Entry(6, 10, 5, 9), Entry(1, 9999, 18, 11)}));
    EXPECT_EQ(FilledTables(control).size(), 1u);
}

// A row starts with the item kind. Then come either one pop number per position of the group,
// meaning floors 1 to 9999, or a first and a last floor followed by those numbers. The length
// alone tells the two forms apart.
TEST(ItemPopControlGroups, RowsByTheirLength) {
    ItemPopControl control;
    // Group 113: three pop types, so rows of 4 (all floors) and 6 values.
    control.AddRows(113, {
                             {20, 1, 2, 3},
                             {21, 4, 8, 5, 6, 7},
                             {22, 1, 2},
                             {23, 1, 2, 3, 4},
                             {24, 1, 2, 3, 4, 5, 6},
                             {0x10019, 5, 9, 0x10008, 9, 10},
                         });
    // Kinds 22, 23 and 24 are absent because their rows have 3, 5 and 7 values. Kind and pop
    // number keep their low 16 bits: 0x10019 becomes 25 and 0x10008 becomes 8.
    EXPECT_EQ(FilledTables(control),
              (std::map<int, PopTable>{
                  {7, {Entry(1, 9999, 1, 20), Entry(4, 8, 5, 21), Entry(5, 9, 8, 25)}},
                  {15, {Entry(1, 9999, 2, 20), Entry(4, 8, 6, 21), Entry(5, 9, 9, 25)}},
                  {18, {Entry(1, 9999, 3, 20), Entry(4, 8, 7, 21), Entry(5, 9, 10, 25)}},
              }));
    // Group 119 counts 13 as its first position: rows of 3 and 5 values.
    ItemPopControl shop;
    shop.AddRows(119, {{30, 1, 2}, {31, 2, 4, 5, 6}, {32, 1}});
    // The numbers in the first position, 1 and 5, belong to 13 and vanish, while 15 takes 2 and 6.
    // The row of kind 32 has two values and fits neither form.
    EXPECT_EQ(FilledTables(shop), (std::map<int, PopTable>{{15, {Entry(1, 9999, 2, 30), Entry(2, 4, 6, 31)}}}));
}

TEST(ItemPopControlGroups, ClearEmptiesTheTablesAndKeepsTheFlags) {
    ItemPopControl control;
    control.AddWithPopNum(27, 5, 9);
    control.lastChoiceFloor = 4;
    control.dungeonType = 2;
    control.mode = 1;
    control.enabled = true;
    control.forceEmpty[1] = true;
    EXPECT_FALSE(control.IsEmpty());
    control.Clear();
    EXPECT_TRUE(control.IsEmpty());
    EXPECT_EQ(control.lastChoiceFloor + control.dungeonType + control.mode, 0u);
    EXPECT_TRUE(control.enabled && control.dirty && control.forceEmpty[1]);
}

// The merge orders a table by kind, then by floor. For kind 9, the runs 6-20 with 3 and 1-10 with
// 5 overlap on 6-10, which gives 1-5 at 5, 6-10 at 8 and 11-20 at 3. Floors past 100 are cut off,
// so 1-9999 ends as 1-100.
TEST(ItemPopControlGroups, MergeOverItemKinds) {
    ItemPopControl control;
    *control.GetTable(7) = {
        Entry(6, 20, 3, 9), Entry(1, 10, 5, 9), Entry(1, 9999, 7, 2),
        Entry(1, 5, 4, 640), Entry(1, 5, 4, 0),  // no kind of 1-639
    };
    *control.GetTable(27) = {Entry(98, 9999, 6, 639), Entry(1, 1, 2, 1)};
    // Assigning through GetTable bypasses the edit methods that raise the flag, so it is raised by
    // hand to show that the merge lowers it.
    control.dirty = true;
    control.Reorganization();
    EXPECT_FALSE(control.dirty);
    EXPECT_EQ(*control.GetTable(7),
              (PopTable{Entry(1, 100, 7, 2), Entry(1, 5, 5, 9), Entry(6, 10, 8, 9), Entry(11, 20, 3, 9)}));
    EXPECT_EQ(*control.GetTable(27), (PopTable{Entry(1, 1, 2, 1), Entry(98, 100, 6, 639)}));
}

class ItemPopControlLoad : public sim::AttachedGameTest {};

TEST_F(ItemPopControlLoad, DungeonRowsToTheEndRunTo9999) {
    // 99 floors: kind 5 on every floor, kind 6 on floors 1-98 only.
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(23);
    // Floors 1-98 use table 0, whose 15 pop types all point at list 0. Floor 99 uses table 1,
    // which points at list 1 and so lacks kind 6.
    for (sim::DungeonFloorSpec& floor : spec.floors) floor.itemTable = floor.floorNumber == 99 ? 1 : 0;
    spec.items.lists = {{{10, 5}, {20, 6}}, {{10, 5}}};
    spec.items.tables = {std::vector<int>(15, 0), std::vector<int>(15, 1)};
    sim::CustomDungeon dungeon(game, spec);

    ItemPopControl control;
    control.LoadDefault(23);
    EXPECT_TRUE(control.dirty);
    // Floor 99 gives kind 6 a run of weight 0.
    const PopTable expected{Entry(1, 9999, 10, 5), Entry(1, 98, 20, 6), Entry(99, 9999, 0, 6)};
    // Runs that reach floor 99, the last one, are carried on to 9999; the run of kind 6 that stops
    // at 98 is not.
    for (int popType = 0; popType < 15; ++popType) {
        if (popType == 13) continue;
        EXPECT_EQ(*control.GetTable(popType), expected) << popType;
    }
    // The shops load their own rows.
    EXPECT_EQ(FilledTables(control).size(), 27u);

    ItemPopControl one;
    // The third argument names the table to fill, so pop type 13 of the dungeon can be loaded into
    // table 20. Without it the target is the pop type itself; 13 and 28 have no table, and those
    // calls change nothing.
    one.LoadDefaultTable(23, 13, 20);
    one.LoadDefaultTable(23, 13);
    one.LoadDefaultTable(23, 28);
    EXPECT_EQ(FilledTables(one), (std::map<int, PopTable>{{20, expected}}));
}

TEST_F(ItemPopControlLoad, NoDungeonLoadsNothing) {
    ItemPopControl control;
    control.Clear();
    // No dungeon block is placed in this test, and a load for a type without data leaves the
    // tables as they were.
    control.LoadDefault(1);
    control.LoadDefaultTable(21, 0);
    EXPECT_TRUE(control.IsEmpty());
}

// Type 2, five floors, two floor sets and two shop sets: the list of pop
// type 0 (five rows) is shared by both floor sets; pop type 1 has a list of
// three rows in one set and of two in the other; that of pop type 2 has no
// rows; both shop sets share one list of four rows for every shop pop type.
const std::vector<sim::PopEntrySpec> kSharedList{{1, 301}, {2, 302}, {3, 303}, {4, 304}, {5, 305}};
// The kinds differ across the four lists, so a byte search for the rows of one cannot hit another.
const std::vector<sim::PopEntrySpec> kPairList{{1, 311}, {2, 312}};
const std::vector<sim::PopEntrySpec> kTripleList{{1, 321}, {2, 322}, {3, 323}};
const std::vector<sim::PopEntrySpec> kShopList{{1, 331}, {2, 332}, {3, 333}, {4, 334}};

enum class List { kShared, kPair, kTriple, kShop };

using Bytes = std::vector<std::uint8_t>;

// Rows {pop number, kind}, and the end mark when asked.
Bytes Rows(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> rows, bool endMark) {
    Bytes bytes;
    for (const auto& [pop, kind] : rows) {
        // Four bytes a row, low byte first: pop number 300 and kind 11 give 2C 01 0B 00.
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(pop), static_cast<std::uint8_t>(pop >> 8),
                                   static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(kind >> 8)});
    }
    if (endMark) bytes.insert(bytes.end(), 4, 0xFF);
    return bytes;
}
// Also the full write expected for a list that must yield nothing: the mark takes the first row
// and the old rows behind it stay in memory.
const Bytes kEndMark = Rows({}, true);

// Fixture for writing: floor 3 of a type 2 dungeon whose lists have known lengths, with helpers
// that turn a list into its game address.
class ItemPopWrite : public sim::AttachedGameTest {
protected:
    ItemPopWrite() : dungeon_(game, Spec()) {
        dungeon_.Enter(3);
        // WriteToGame returns false when the control's dungeon type differs from the snapshot's,
        // so it must match the dungeon just entered.
        control.dungeonType = 2;
        game.ClearWriteLog();
    }

    static sim::DungeonBlockSpec Spec() {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(2);
        // The tables below refer to these lists by index: 0 has five rows, 1 two, 2 three and 3
        // none. The length of a list is the room a write has.
        spec.items.lists = {kSharedList, kPairList, kTripleList, {}};
        std::vector<int> first(15, 1);
        std::vector<int> second(15, 1);
        first[0] = second[0] = 0;
        first[1] = 2;
        first[2] = second[2] = 3;
        spec.items.tables = {first, second};
        spec.shops.lists = {kShopList};
        spec.shops.tables = {std::vector<int>(13, 0), std::vector<int>(13, 0)};
        return spec;
    }

    // Where the pristine list lies in the game's block.
    std::uint32_t AddressOf(List list) const {
        // Section 2 holds the floor lists and section 6 the shop lists. kShop leaves the switch
        // and takes the return behind it.
        const auto& [section, entries] = [&]() -> std::pair<int, const std::vector<sim::PopEntrySpec>&> {
            switch (list) {
                case List::kShared: return {2, kSharedList};
                case List::kPair: return {2, kPairList};
                case List::kTriple: return {2, kTripleList};
                case List::kShop: break;
            }
            return {6, kShopList};
        }();
        // Rebuilds the rows as the block holds them, with 0 as the high byte of the pop number;
        // that works while the weights in the lists stay below 256.
        Bytes pattern;
        for (const sim::PopEntrySpec& entry : entries) {
            pattern.insert(pattern.end(), {static_cast<std::uint8_t>(entry.weight), 0,
                                           static_cast<std::uint8_t>(entry.kind),
                                           static_cast<std::uint8_t>(entry.kind >> 8)});
        }
        const Bytes& block = dungeon_.Block();
        const auto from = block.begin() + dungeon_.Layout().sections[static_cast<std::size_t>(section)];
        const auto found = std::search(from, block.end(), pattern.begin(), pattern.end());
        // Without this stop, the offset of end() would pass for an address just past the block.
        if (found == block.end()) throw std::logic_error("list not in the block");
        return sim::kDefaultDungeonBlock.Value() + static_cast<std::uint32_t>(found - block.begin());
    }

    // The comparison with Writes() depends on order, so a case has to name its lists in the order
    // in which they are written.
    std::vector<Write> Expected(const std::vector<std::pair<List, Bytes>>& writes) const {
        std::vector<Write> expected;
        for (const auto& [list, bytes] : writes) expected.emplace_back(AddressOf(list), bytes);
        return expected;
    }

    sim::CustomDungeon dungeon_;
    ItemPopControl control;
};

TEST_F(ItemPopWrite, SlotsAreTheDistinctListsOfASetKind) {
    const game::DungeonData& data = game::DungeonDataOf(2);
    std::vector<game::ItemTableSlot> slots;
    // Slot offsets count from the start of the section, so its address is subtracted from that of
    // the list.
    const std::uint32_t floorLists = sim::kDefaultDungeonBlock.Value() + dungeon_.Layout().sections[2];
    const std::uint32_t shopLists = sim::kDefaultDungeonBlock.Value() + dungeon_.Layout().sections[6];

    data.ItemTableSlots(0, slots);
    EXPECT_EQ(slots, (std::vector<game::ItemTableSlot>{{AddressOf(List::kShared) - floorLists, 5}}));
    // The same vector is passed again: a call replaces the slots of the one before and does not
    // append.
    data.ItemTableSlots(1, slots);
    std::vector<game::ItemTableSlot> both{{AddressOf(List::kPair) - floorLists, 2},
                                          {AddressOf(List::kTriple) - floorLists, 3}};
    std::sort(both.begin(), both.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    EXPECT_EQ(slots, both);
    data.ItemTableSlots(27, slots);
    EXPECT_EQ(slots, (std::vector<game::ItemTableSlot>{{AddressOf(List::kShop) - shopLists, 4}}));
    for (const int popType : {-1, 28}) {
        data.ItemTableSlots(popType, slots);
        EXPECT_TRUE(slots.empty()) << popType;
    }
}

// A table that fits is written at the floor start and left alone on new turns. True does not imply
// a write: a new turn with nothing to redo and a list without rows also return true.
TEST_F(ItemPopWrite, RowsValidOnTheFloorIntoEveryList) {
    // Floor 3. Kinds out of order: the merge orders them.
    const auto threeOfFive = [](ItemPopControl& c) {
        c.AddOnFloorsWithPopNum(0, 1, 5, 7, 12);
        c.AddOnFloorsWithPopNum(0, 4, 5, 9, 13);  // not on floor 3
        c.AddOnFloorsWithPopNum(0, 2, 3, 8, 10);
        c.AddWithPopNum(0, 300, 11);
    };
    // Three of the four entries cover floor 3, and the merge puts them in the order of kinds 10,
    // 11, 12. Three rows leave room in the list of five, so the end mark follows.
    const Bytes threeRows = Rows({{8, 10}, {300, 11}, {7, 12}}, true);
    const auto shopToo = [&](ItemPopControl& c) {
        threeOfFive(c);
        c.AddWithPopNum(20, 6, 14);
    };
    using enum PopWriteMoment;
    struct Case {
        const char* name;
        std::function<void(ItemPopControl&)> fill;
        PopWriteMoment moment;
        bool result;
        std::vector<std::pair<List, Bytes>> writes;
        std::function<void()> before = {};
    };
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const game::DungeonSections sections = snapshot.dungeonSections;
    // Pop type 1 has two lists of different length: two entries fill the list of two rows, which
    // gets no end mark, and leave room for the mark in the list of three. Under mode 1 the entries
    // are not written; the floor start puts the mark into the list of pop type 0 and a new turn
    // writes nothing.
    const Case cases[] = {
        {"fits, new turn", threeOfFive, kNewTurn, true, {}},
        {"fits, floor start", threeOfFive, kFloorStart, true, {{List::kShared, threeRows}}},
        {"shops", shopToo, kFloorStart, true, {{List::kShared, threeRows}, {List::kShop, Rows({{6, 14}}, true)}}},
        {"no section 6", shopToo, kFloorStart, true, {{List::kShared, threeRows}},
         [&] {
             snapshot.dungeonSections[6] = {};
             Mem().Map(0, 0x10000);  // where a list offset taken as an address would land
         }},
        {"no section 2", shopToo, kFloorStart, false, {}, [&] { snapshot.dungeonSections[2] = {}; }},
        {"another dungeon type", threeOfFive, kFloorStart, false, {}, [&] { snapshot.dungeonType = 3; }},
        {"empty", [](ItemPopControl&) {}, kFloorStart, false, {}},
        {"nothing valid, floor start", [](ItemPopControl& c) { c.AddOnFloorsWithPopNum(0, 4, 5, 9, 13); },
         kFloorStart, true, {{List::kShared, kEndMark}}},
        {"nothing valid, new turn", [](ItemPopControl& c) { c.AddOnFloorsWithPopNum(0, 4, 5, 9, 13); }, kNewTurn,
         true, {}},
        {"a list per set, full one without end mark",
         [](ItemPopControl& c) {
             c.AddWithPopNum(1, 4, 50);
             c.AddWithPopNum(1, 3, 51);
         },
         kFloorStart, true, {{List::kPair, Rows({{4, 50}, {3, 51}}, false)}, {List::kTriple, Rows({{4, 50}, {3, 51}}, true)}}},
        {"a list without rows", [](ItemPopControl& c) { c.AddWithPopNum(2, 5, 60); }, kFloorStart, true, {}},
        {"forced empty, new turn",
         [&](ItemPopControl& c) {
             threeOfFive(c);
             // Ten more kinds make 13 valid entries for five rows, which would be drawn on a new
             // turn too; the flag puts the end mark there instead.
             for (std::uint16_t kind = 20; kind < 30; ++kind) c.AddWithPopNum(0, 5, kind);
             c.forceEmpty[0] = true;
         },
         kNewTurn, true, {{List::kShared, kEndMark}}},
        {"forced empty table",
         [](ItemPopControl& c) {
             // Table 1 itself holds nothing; the shop entry keeps the control from being empty.
             // The shop list is not written, since its table fits and this is a new turn.
             c.AddWithPopNum(20, 6, 14);
             c.forceEmpty[1] = true;
         },
         kNewTurn, true, {{List::kPair, kEndMark}, {List::kTriple, kEndMark}}},
        {"another mode, floor start",
         [&](ItemPopControl& c) {
             threeOfFive(c);
             c.mode = 1;
         },
         kFloorStart, true, {{List::kShared, kEndMark}}},
        {"another mode, new turn",
         [&](ItemPopControl& c) {
             threeOfFive(c);
             c.mode = 1;
         },
         kNewTurn, true, {}},
    };
    for (const Case& c : cases) {
        // Restored ahead of `before`, because an earlier case may have blanked a section or
        // changed the dungeon type in the shared snapshot.
        snapshot.dungeonSections = sections;
        snapshot.dungeonType = 2;
        if (c.before) c.before();
        ItemPopControl one;
        one.dungeonType = 2;
        c.fill(one);
        game.ClearWriteLog();
        EXPECT_EQ(one.WriteToGame(c.moment), c.result) << c.name;
        EXPECT_EQ(Writes(), Expected(c.writes)) << c.name;
        // The flag is down after the call in the cases that return false as well.
        EXPECT_FALSE(one.dirty) << c.name;
    }
}

// Neighbours in pop number order share a row when rows are short: the row carries the sum of its
// group and the kind of one member, drawn at random. The total is kept: 3 + 7 + 5 + 6 + 7 is 28,
// like 1 to 7 added up.
TEST_F(ItemPopWrite, MoreValidEntriesThanRowsAreDrawnByGroupsAtEveryTurn) {
    // Seven entries over five rows, sorted by pop number (the merge has
    // ordered them by kind, the other way round): groups {1, 2}, {3, 4},
    // {5}, {6}, {7}.
    const std::uint16_t popNumbers[] = {6, 2, 7, 4, 1, 5, 3};
    // The kind is derived from the pop number, so a drawn row tells which entry won: 1 gives 0x207
    // and 7 gives 0x201.
    const auto kindOf = [](std::uint16_t pop) { return static_cast<std::uint16_t>(0x208 - pop); };
    for (const std::uint16_t pop : popNumbers) control.AddWithPopNum(0, pop, kindOf(pop));
    // Its pop number of 50 would upset the sums below if the floor were ignored.
    control.AddOnFloorsWithPopNum(0, 4, 5, 50, 500);  // not on floor 3
    game::SeedRandom(5);
    for (const PopWriteMoment moment : {PopWriteMoment::kFloorStart, PopWriteMoment::kNewTurn}) {
        game.ClearWriteLog();
        EXPECT_TRUE(control.WriteToGame(moment));
        const std::vector<Write> writes = Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].first, AddressOf(List::kShared));
        const Bytes& bytes = writes[0].second;
        ASSERT_EQ(bytes.size(), 20u);  // five rows, no end mark
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{3, 0}));
        // Low byte 7 is the kind of pop number 1 and 6 that of pop number 2; either may win the
        // draw.
        EXPECT_TRUE(bytes[2] == 7 || bytes[2] == 6) << int{bytes[2]};
        EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 6), (Bytes{7, 0}));
        EXPECT_TRUE(bytes[6] == 5 || bytes[6] == 4) << int{bytes[6]};
        // A group of one leaves nothing to draw, so these rows are exact.
        EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.end()), Rows({{5, kindOf(5)}, {6, kindOf(6)}, {7, kindOf(7)}}, false));
    }
}

}  // namespace
