/*
 * Checks how population tables are edited, drawn from and merged. A table is a list of entries,
 * each with a floor range, a weight, an id, a level and an extra value, and the control reaches it
 * by index through GetTable. Edits such as Remove_ raise the dirty flag, and MergeById_ rewrites
 * the tables into runs without overlap and lowers it again. Drawing and validity depend on the
 * global game snapshot, so a test has to set the floor, and the dungeon type where it matters,
 * before it asks.
 */
#include "hack/pop_control.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"

using namespace hack;

namespace {

// Two tables, 0 and 1; every other index has none.
class TwoTables : public PopControlBase {
public:
    // Null tells the control that an index has no table, and it must skip that index. The pointer
    // leads to the member itself, so edits show up directly in tables.
    PopTable* GetTable(int index) override { return index == 0 || index == 1 ? &tables[index] : nullptr; }
    using PopControlBase::ChangePopNum_;
    using PopControlBase::ChangeType_;
    using PopControlBase::MergeById_;
    using PopControlBase::Remove_;
    using PopControlBase::RemoveFromFloor_;

    PopTable tables[2];
};

// Takes the last floor inclusively, while PopData stores a count: floors 3 to 5 become first 3,
// count 3. The last floor must not be below the first less one, or the 16-bit count wraps.
PopData Entry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, std::uint16_t id, std::uint8_t level = 0,
              std::uint32_t extra = 0) {
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, id, level, extra};
}

TEST(PopControlEngine, RemoveFromFloorSplitsEntriesInPlace) {
    struct Case {
        const char* name;
        PopData entry;
        std::uint16_t c1, c2;
        std::vector<PopData> left;
    };
    // A hole in the middle turns one entry into two, and both keep weight, level and extra value.
    // A range that covers the entry removes it, and one that misses it changes nothing.
    const Case cases[] = {
        {"3-5 out of 1-9999", Entry(1, 9999, 7, 5, 2, 9), 3, 5, {Entry(1, 2, 7, 5, 2, 9), Entry(6, 9999, 7, 5, 2, 9)}},
        {"1-20 out of 5-30", Entry(5, 30, 7, 5), 1, 20, {Entry(21, 30, 7, 5)}},
        {"1-40 out of 5-30", Entry(5, 30, 7, 5), 1, 40, {}},
        {"50-60 out of 5-30", Entry(5, 30, 7, 5), 50, 60, {Entry(5, 30, 7, 5)}},
        {"the head alone", Entry(5, 30, 7, 5), 10, 30, {Entry(5, 9, 7, 5)}},
    };
    for (const Case& c : cases) {
        TwoTables control;
        // The neighbours with ids 8 and 9 lie on the same floors but must survive, and they show
        // that the remaining pieces stay in the original position.
        control.tables[0] = {Entry(1, 9, 1, 8), c.entry, Entry(1, 9, 1, 9)};
        control.RemoveFromFloor_({0}, 5, 0, c.c1, c.c2);
        std::vector<PopData> expected{Entry(1, 9, 1, 8)};
        expected.insert(expected.end(), c.left.begin(), c.left.end());
        expected.push_back(Entry(1, 9, 1, 9));
        EXPECT_EQ(control.tables[0], expected) << c.name;
        // Holds for the 50-60 case too, where no entry was changed.
        EXPECT_TRUE(control.dirty) << c.name;
    }
}

TEST(PopControlEngine, MatchingByIdAndLevel) {
    TwoTables control;
    control.tables[0] = {Entry(1, 9, 10, 5, 1), Entry(1, 9, 10, 5, 2), Entry(1, 9, 10, 6, 2)};
    control.tables[1] = {Entry(1, 9, 10, 5, 2)};
    const auto doubled = [](std::uint16_t n) { return static_cast<std::uint16_t>(2 * n); };

    control.ChangePopNum_({0}, 5, 2, doubled);
    EXPECT_EQ(control.tables[0], (PopTable{Entry(1, 9, 10, 5, 1), Entry(1, 9, 20, 5, 2), Entry(1, 9, 10, 6, 2)}));
    EXPECT_EQ(control.tables[1], (PopTable{Entry(1, 9, 10, 5, 2)}));

    // Id 0 and level 0 match every entry of every listed table; indexes
    // without a table are passed over.
    control.ChangeType_({13, 0, 1, -1, 28}, 0, 0, 7, 3);
    // Id and level in one number: id 7 and level 3 give 703.
    for (const PopTable& table : control.tables) {
        for (const PopData& entry : table) EXPECT_EQ(entry.id * 100 + entry.level, 703);
    }

    control.Remove_({0, 1}, 7, 3);
    EXPECT_TRUE(control.tables[0].empty() && control.tables[1].empty());

    // Nothing matches, nothing listed: still dirty.
    control.dirty = false;
    control.Remove_({0}, 99, 0);
    EXPECT_TRUE(control.dirty);
    control.dirty = false;
    control.Remove_({}, 0, 0);
    EXPECT_TRUE(control.dirty);
}

TEST(PopControlEngine, AddEntryAndExtendFloors) {
    TwoTables control;
    // Index 13 has no table, so nothing is added and the flag stays down.
    control.AddEntry(13, 1, 5, 10, 3, 0, 0);
    EXPECT_FALSE(control.dirty);
    control.AddEntry(0, 3, 50, 10, 3, 2, 1);
    EXPECT_EQ(control.tables[0], (PopTable{Entry(3, 50, 10, 3, 2, 1)}));
    EXPECT_TRUE(control.dirty);

    control.tables[0] = {Entry(3, 50, 10, 3), Entry(60, 70, 10, 3), Entry(3, 49, 10, 3)};
    // Only entries whose last floor is exactly 50 are moved to 80, so those ending on 70 and 49
    // stay as they are. Index 5 has no table and is skipped.
    control.ExtendFloors({0, 5}, 50, 80);
    EXPECT_EQ(control.tables[0], (PopTable{Entry(3, 80, 10, 3), Entry(60, 70, 10, 3), Entry(3, 49, 10, 3)}));
    // A smaller last floor shortens; an entry starting after it stays.
    control.tables[0] = {Entry(3, 50, 10, 3), Entry(45, 50, 10, 4)};
    control.ExtendFloors({0}, 50, 40);
    EXPECT_EQ(control.tables[0], (PopTable{Entry(3, 40, 10, 3), Entry(45, 50, 10, 4)}));
}

TEST(PopControlEngine, PickIdForFloorByWeight) {
    game::TheGameSnapshot().floorIndex = 5;
    // Id 0 means that no entry can be drawn, either because none covers floor 5 or, as in the next
    // line, because the one that does has weight 0.
    EXPECT_EQ(PopControlBase::PickIdForFloor({Entry(6, 9, 10, 3)}), 0);
    EXPECT_EQ(PopControlBase::PickIdForFloor({Entry(1, 9, 0, 3)}), 0);
    // On floor 5 the entry with id 4 is out despite its weight of 50, as it starts on floor 6.
    // That leaves weights 1 and 3 for ids 3 and 8.
    const PopTable table{Entry(1, 9, 1, 3), Entry(6, 9, 50, 4), Entry(5, 5, 3, 8)};
    game::SeedRandom(7);
    int threes = 0;
    int eights = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const std::uint16_t id = PopControlBase::PickIdForFloor(table);
        ASSERT_TRUE(id == 3 || id == 8) << id;
        (id == 3 ? threes : eights) += 1;
    }
    // Weights of 1 to 3 give about 100 to 300 in 400 draws, so asking for more than double leaves
    // room for chance.
    EXPECT_GT(eights, 2 * threes);
}

TEST(PopControlEngine, GroupsOfAReducedTable) {
    // Ten entries over four rows: groups of 3, 3, 2, 2; a weightless group
    // gives no row.
    PopTable entries;
    // Ids run from 100 to 109. The first six weigh nothing and the last four weigh 16 to 19.
    for (std::uint16_t k = 0; k < 10; ++k) entries.push_back(Entry(1, 9, k < 6 ? 0 : 10 + k, 100 + k));
    entries[1].popNumber = 4;
    std::vector<const PopData*> valid;
    // These pointers, and those in the picks, lead into entries, which must not grow from here on.
    for (const PopData& entry : entries) valid.push_back(&entry);
    std::vector<GroupPick> picks;
    game::SeedRandom(3);
    PickByGroups(valid, 4, picks);
    // The second group, ids 103 to 105, has a total weight of 0 and drops out, so picks[1] comes
    // from the third group.
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0].entry->id, 101);
    EXPECT_EQ(picks[0].groupWeight, 4u);
    EXPECT_TRUE(picks[1].entry->id == 106 || picks[1].entry->id == 107);
    EXPECT_EQ(picks[1].groupWeight, 16u + 17u);
    EXPECT_TRUE(picks[2].entry->id == 108 || picks[2].entry->id == 109);
    EXPECT_EQ(picks[2].groupWeight, 18u + 19u);
}

TEST(PopControlEngine, ValidityOnTheFloorNumber) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // For dungeon type 23 floor 150 is tested as 99, for type 5 as 150, so the two ranges swap
    // their answers.
    snapshot.floorIndex = 150;
    snapshot.dungeonType = 23;
    EXPECT_TRUE(PopControlBase::IsValidOnFloor(90, 10));    // 90-99
    EXPECT_FALSE(PopControlBase::IsValidOnFloor(140, 20));  // 140-159, floor 99 tested
    snapshot.dungeonType = 5;
    EXPECT_FALSE(PopControlBase::IsValidOnFloor(90, 10));
    EXPECT_TRUE(PopControlBase::IsValidOnFloor(140, 20));
}

TEST(PopControlMerge, SumsOverlapsIntoRunsOrderedById) {
    TwoTables control;
    control.tables[0] = {
        Entry(6, 20, 3, 2, 4),          Entry(1, 10, 5, 2, 4),  Entry(1, 9999, 7, 1),
        Entry(1, 9999, 9, 3, 0, 2),     Entry(1, 5, 4, 40),  // no key of the range
        Entry(100, 9999, 6, 3),
    };
    // Raised by hand so that the merge can be seen to lower it.
    control.dirty = true;
    // Id i has the key (i, 4) for id 2, (i, 0) otherwise.
    control.MergeById_({0, 13}, 1, 3, [](int id) {
        // Entries are gathered by id and level together. Id 40 lies outside the range 1 to 3, so
        // its entry is gone from the result.
        return std::pair<std::uint16_t, std::uint16_t>(static_cast<std::uint16_t>(id), id == 2 ? 4 : 0);
    });
    EXPECT_FALSE(control.dirty);
    // For id 2 the ranges 1-10 with weight 5 and 6-20 with weight 3 are cut where they overlap: 5
    // on floors 1-5, 5 + 3 = 8 on 6-10, and 3 on 11-20. Merged runs end at floor 100, so 1-9999
    // becomes 1-100 and 100-9999 a single floor. The entry with extra value 2 is not summed with
    // the others of id 3: it keeps its full range and follows their run.
    EXPECT_EQ(control.tables[0], (PopTable{
                                     Entry(1, 100, 7, 1),
                                     Entry(1, 5, 5, 2, 4),
                                     Entry(6, 10, 8, 2, 4),
                                     Entry(11, 20, 3, 2, 4),
                                     Entry(100, 100, 6, 3),
                                     Entry(1, 9999, 9, 3, 0, 2),
                                 }));
}

}  // namespace
