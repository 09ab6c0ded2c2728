/*
 * Checks how the hack's monster house tables are turned into rows and messages in the game's
 * dungeon data. The fixture enters a custom dungeon whose list lengths are known, a test asks for
 * one house kind or for all of them to be written, and the write log is compared with addresses
 * and bytes worked out from the same dungeon data. Other tests cover the cases in which nothing is
 * written, the removal of monsters and the loading of the dungeon's own lists.
 */
#include "hack/house_pop_support.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

using namespace hack;

namespace {

constexpr std::uint8_t kType = 2;
// Nine full-width characters.
const std::string kEighteenBytes = "モンスターハウスだ";

using Row = std::array<std::uint8_t, 4>;
// A row is the low byte of the pop number, a zero byte, the low byte of the kind, and the level.
// Rows left over are written as zeros, so none of the dungeon's own entries stays in the list.
constexpr Row kZeroRow{0, 0, 0, 0};

PopData Entry(std::uint16_t first, std::uint16_t last, std::uint16_t pop, std::uint16_t kind, std::uint8_t level) {
    // PopData keeps a first floor and a number of floors, not a last floor: floors 5 to 10 become
    // 5 and 10 - 5 + 1 = 6.
    return {first, static_cast<std::uint16_t>(last - first + 1), pop, kind, level, 0};
}

// Dungeon type 2 with house lists of 6 rows (kind 1), 4 rows (kind 2) and
// none (kind 3); the others as the synthetic dungeon has them (2 rows).
sim::DungeonBlockSpec HouseSpec() {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(kType);
    spec.houseLists[0].clear();
    // The rising kinds make the rows distinct, so an address that is off by a row shows up. Row 3
    // of the next list has kind 110 + 3 = 113, for example.
    for (std::uint8_t k = 0; k < 6; ++k) spec.houseLists[0].push_back({9, static_cast<std::uint8_t>(100 + k), 1});
    spec.houseLists[1].clear();
    for (std::uint8_t k = 0; k < 4; ++k) spec.houseLists[1].push_back({7, static_cast<std::uint8_t>(110 + k), 2});
    spec.houseLists[2].clear();
    return spec;
}

class HousePops : public sim::AttachedGameTest {
protected:
    HousePops() : dungeon(game, HouseSpec()) {
        dungeon.Enter(3);
        game.ClearWriteLog();
    }

    // Adds the offset of the list's first entry and 4 bytes per row to the section's address. The
    // lists here are indexed by the house kind itself, while those of the spec begin with kind 1
    // at index 0. The list must not be empty, so kind 3 cannot be asked for.
    std::uint32_t RowAddress(int houseKind, std::size_t row) {
        return game::TheGameSnapshot().dungeonSections[game::kHouseListSection].Value() +
               game::DungeonDataOf(kType).houseLists[static_cast<std::size_t>(houseKind)].front().entryOffset +
               static_cast<std::uint32_t>(4 * row);
    }
    std::vector<Write> RowWrites(int houseKind, const std::vector<Row>& rows) {
        std::vector<Write> writes;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            writes.emplace_back(RowAddress(houseKind, i), std::vector<std::uint8_t>(rows[i].begin(), rows[i].end()));
        }
        return writes;
    }
    // The slot's offset counts from the start of the data block, and a closing zero byte follows
    // the text. Call it only for a house kind that has a slot.
    Write MessageWrite(int houseKind, std::string bytes) {
        bytes.push_back('\0');
        return {Block().Value() + FindHouseMessageSlot(houseKind)->offset.Value(),
                std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
    }

    sim::CustomDungeon dungeon;
    HousePopSupport houses;
};

TEST_F(HousePops, RowsLieWhereTheFixtureLooksForThem) {
    EXPECT_EQ(Mem().Bytes(RowAddress(1, 0), 4), (std::vector<std::uint8_t>{9, 0, 100, 1}));
    EXPECT_EQ(Mem().Bytes(RowAddress(2, 3), 4), (std::vector<std::uint8_t>{7, 0, 113, 2}));
}

TEST_F(HousePops, WriteHouseFillsEveryRowOfTheList) {
    struct Case {
        const char* name;
        int houseKind;
        std::uint16_t floor;
        HouseLastFloor rule;
        std::vector<PopData> entries;
        std::vector<Row> rows;
    };
    // In the first case floor 3 rules out the entry for floors 5 to 10, and 300 keeps its low
    // byte, 300 - 256 = 44. With 13 entries the first group weighs 1 + 2 + 3 + 4 = 10 and the last
    // 20 + 20 + 260 = 300, again 44. In the last case 5 entries form groups of 2, 1, 1 and 1 that
    // weigh 0, 4, 0 and 6, so only two rows are filled.
    const Case cases[] = {
        {"two valid entries of three over 6 rows; low bytes of pop number and kind",
         1,
         3,
         HouseLastFloor::kDeepRunsToTheEnd,
         {Entry(1, 9999, 300, 300, 2), Entry(5, 10, 7, 8, 1), Entry(2, 3, 5, 9, 4)},
         {{44, 0, 44, 2}, {5, 0, 9, 4}, kZeroRow, kZeroRow, kZeroRow, kZeroRow}},
        {"floors 5-99 run on to floor 120",
         2,
         120,
         HouseLastFloor::kDeepRunsToTheEnd,
         {Entry(5, 99, 10, 7, 3)},
         {{10, 0, 7, 3}, kZeroRow, kZeroRow, kZeroRow}},
        {"floors 5-99 end on 99 when exact",
         2,
         120,
         HouseLastFloor::kExact,
         {Entry(5, 99, 10, 7, 3)},
         {kZeroRow, kZeroRow, kZeroRow, kZeroRow}},
        {"13 entries over 4 rows: groups of 4, 3, 3, 3, each row its group's total",
         2,
         3,
         HouseLastFloor::kDeepRunsToTheEnd,
         {Entry(1, 9, 1, 11, 1), Entry(1, 9, 2, 11, 1), Entry(1, 9, 3, 11, 1), Entry(1, 9, 4, 11, 1),
          Entry(1, 9, 5, 12, 2), Entry(1, 9, 5, 12, 2), Entry(1, 9, 5, 12, 2), Entry(1, 9, 1, 13, 3),
          Entry(1, 9, 1, 13, 3), Entry(1, 9, 1, 13, 3), Entry(1, 9, 20, 14, 4), Entry(1, 9, 20, 14, 4),
          Entry(1, 9, 260, 14, 4)},
         {{10, 0, 11, 1}, {15, 0, 12, 2}, {3, 0, 13, 3}, {44, 0, 14, 4}}},
        {"groups weighing 0 write no row; the rows after the last written are zero",
         2,
         3,
         HouseLastFloor::kDeepRunsToTheEnd,
         {Entry(1, 9, 0, 21, 1), Entry(1, 9, 0, 22, 1), Entry(1, 9, 4, 23, 2), Entry(1, 9, 0, 24, 1),
          Entry(1, 9, 6, 25, 3)},
         {{4, 0, 23, 2}, {6, 0, 25, 3}, kZeroRow, kZeroRow}},
    };
    for (const Case& c : cases) {
        HousePopSupport support;
        // The table's key and the house kind are separate arguments: table 7 is written over the
        // lists of house kinds 1 and 2.
        support.tables[7] = c.entries;
        game::TheGameSnapshot().floorIndex = c.floor;
        game.ClearWriteLog();

        // True even when no entry is valid on the floor, since the list is still written, with
        // zeros.
        EXPECT_TRUE(support.WriteHouse(c.houseKind, 7, c.rule)) << c.name;

        EXPECT_EQ(Writes(), RowWrites(c.houseKind, c.rows)) << c.name;
    }
}

TEST_F(HousePops, ASupportKindOfTheHackGoesOverAHouseKindWithItsMessage) {
    houses.AddOnFloors(9, 1, 10, game::Monster(48, 3));
    houses.SetMessage(9, kEighteenBytes);
    // House kind 1 has a message of its own here, but the one that goes out must be that of table
    // 9, where the rows come from.
    houses.SetMessage(1, "other");

    EXPECT_TRUE(houses.WriteHouse(1, 9, HouseLastFloor::kDeepRunsToTheEnd));

    // AddOnFloors was given no pop number, and the row comes out with 20.
    std::vector<Write> expected = RowWrites(1, {{20, 0, 48, 3}, kZeroRow, kZeroRow, kZeroRow, kZeroRow, kZeroRow});
    expected.push_back(MessageWrite(1, kEighteenBytes));
    EXPECT_EQ(Writes(), expected);
}

TEST_F(HousePops, MessagesArePaddedToTheirSlotAndRefusedWhenLonger) {
    // Holds when each character takes two bytes in the compiled string. In UTF-8 the nine would
    // take 27, and the slot widths below would no longer match.
    ASSERT_EQ(kEighteenBytes.size(), 18u);
    struct Case {
        int houseKind;
        std::string text;
        std::vector<Write> writes;
    };
    // Short texts are filled with spaces up to the slot's width: 2 + 14 = 16 for kind 2 and 2 + 16
    // = 18 for kind 8. The 18 bytes fit kind 8 exactly, while for kind 2 they are refused whole
    // rather than cut. Kinds 5 and 9 take no message, however short.
    const std::vector<Case> cases = {
        {0, kEighteenBytes, {MessageWrite(0, kEighteenBytes)}},
        {1, kEighteenBytes, {MessageWrite(1, kEighteenBytes)}},
        {2, kEighteenBytes, {}},
        {3, kEighteenBytes, {MessageWrite(3, kEighteenBytes)}},
        {4, kEighteenBytes, {}},
        {6, kEighteenBytes, {MessageWrite(6, kEighteenBytes)}},
        {7, kEighteenBytes, {}},
        {8, kEighteenBytes, {MessageWrite(8, kEighteenBytes)}},
        {2, "ab", {MessageWrite(2, "ab" + std::string(14, ' '))}},
        {8, "ab", {MessageWrite(8, "ab" + std::string(16, ' '))}},
        {5, "ab", {}},
        {9, "ab", {}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        HousePopSupport::WriteHouseMessage(c.houseKind, c.text);
        EXPECT_EQ(Writes(), c.writes) << c.houseKind << " " << c.text.size();
    }
}

TEST_F(HousePops, NothingIsWrittenWithoutADungeonOrAHouseList) {
    houses.Add(1, game::Monster(48, 3));
    // Each kind gets a message, so a missing text cannot be the reason why nothing is written.
    for (int kind = 0; kind <= 9; ++kind) houses.SetMessage(kind, "ab");
    // Kind 3's list is empty; 0 and 9 have none.
    for (const int kind : {0, 3, 9}) {
        EXPECT_FALSE(houses.WriteHouse(kind, 1, HouseLastFloor::kDeepRunsToTheEnd)) << kind;
    }
    // The fixture built a dungeon of type 2 only, so there is no list to be found for type 1.
    game::TheGameSnapshot().dungeonType = 1;
    EXPECT_FALSE(houses.WriteHouse(1, 1, HouseLastFloor::kDeepRunsToTheEnd));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(HousePops, WithoutTheHouseListsAddressOnlyTheMessageIsWritten) {
    houses.Add(1, game::Monster(48, 3));
    houses.SetMessage(1, "ab");
    // The rows need this address, but the message goes by an offset from the data block, so it is
    // still written and the result stays true.
    game::TheGameSnapshot().dungeonSections[game::kHouseListSection] = game::GameAddress();

    EXPECT_TRUE(houses.WriteHouse(1, 1, HouseLastFloor::kDeepRunsToTheEnd));

    EXPECT_EQ(Writes(), (std::vector<Write>{MessageWrite(1, "ab" + std::string(16, ' '))}));
}

TEST_F(HousePops, HouseKindFiveIsNeitherWrittenNorRemovedFrom) {
    for (int kind = 1; kind <= 8; ++kind) {
        houses.tables[kind] = {Entry(1, 9999, 20, 50, 1), Entry(1, 9999, 20, 50, 2)};
        houses.SetMessage(kind, "ab");
    }
    // Takes out kind 50 at level 1 and leaves level 2 alone. The table of kind 5 is passed over
    // and keeps both entries.
    houses.Remove(game::Monster(50, 1));
    for (int kind = 1; kind <= 8; ++kind) {
        std::vector<PopData> left{Entry(1, 9999, 20, 50, 2)};
        if (kind == 5) left.insert(left.begin(), Entry(1, 9999, 20, 50, 1));
        EXPECT_EQ(houses.tables[kind], left) << kind;
    }
    // Naming the kind outright reaches table 5 too, and level 0 matches both levels that are in
    // it.
    houses.RemoveFromKind(5, game::Monster(50, 0));
    EXPECT_TRUE(houses.tables[5].empty());

    houses.WriteHouses();

    // Kinds 1-4 and 6-8 in order, kind 3 without a list.
    std::vector<Write> expected;
    for (const int kind : {1, 2, 4, 6, 7, 8}) {
        // Every row of a list is written, so the counts have to agree with HouseSpec: 6, 4 and
        // otherwise 2.
        std::vector<Row> rows(kind == 1 ? 6 : kind == 2 ? 4 : 2, kZeroRow);
        rows[0] = {20, 0, 50, 2};
        for (const Write& row : RowWrites(kind, rows)) expected.push_back(row);
        const std::uint32_t width = FindHouseMessageSlot(kind)->width;
        expected.push_back(MessageWrite(kind, "ab" + std::string(width - 2, ' ')));
    }
    EXPECT_EQ(Writes(), expected);
}

TEST_F(HousePops, LoadDefaultAppendsTheListsOfEachDungeonType) {
    // There is no dungeon of type 1 here, so this adds nothing, and the specs below hold types 2
    // and 3 only.
    houses.LoadDefault(1);
    houses.LoadDefault(kType);
    houses.LoadDefault(3);

    const sim::DungeonBlockSpec specs[] = {HouseSpec(), sim::SyntheticDungeonSpec(3)};
    for (int kind = 1; kind <= 8; ++kind) {
        std::vector<PopData> expected;
        for (const sim::DungeonBlockSpec& spec : specs) {
            for (const sim::HouseEntrySpec& row : spec.houseLists[static_cast<std::size_t>(kind - 1)]) {
                // A loaded entry covers floors 1 to 9999 with pop number 20. The number in the
                // dungeon's own row, such as the 9 in HouseSpec, is not taken over.
                expected.push_back(Entry(1, 9999, 20, row.kind, row.level));
            }
        }
        EXPECT_EQ(houses.tables[kind], expected) << kind;
    }
    EXPECT_EQ(houses.tables.size(), 8u);
    // Asking for an unknown kind makes an empty table instead of giving null. This would add a
    // ninth table, so the size is checked before it.
    EXPECT_NE(houses.GetTable(42), nullptr);
    EXPECT_TRUE(houses.tables.at(42).empty());
}

}  // namespace
