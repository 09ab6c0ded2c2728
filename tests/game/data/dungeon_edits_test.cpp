/*
 * Checks the edits made to a dungeon block in the game's memory: rows filled and restored, weight
 * totals, floor bytes and the map variant sections. The fixture enters a dungeon, copies type,
 * floor and section addresses into the program-wide snapshot and clears the write log. A test then
 * calls an edit, which finds its target through that snapshot, and compares Writes() or the memory
 * with what is expected. Original rows and section lengths come from the pristine resource, so
 * some tests take it away or change it to show that nothing is written then.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/data/game_data_resource.h"
#include "support/attached_game.h"
#include "support/program_records.h"

using namespace game;

namespace {

// The game on floor 1 of dungeon 2 with its pristine block as working copy.
class DungeonEdits : public sim::AttachedGameTest {
protected:
    DungeonEdits() { Enter(2, 1); }

    void Enter(std::uint8_t type, std::uint16_t floorIndex) {
        game.EnterDungeon(type, floorIndex);
        // The edits take type, floor and section addresses from the snapshot, so it has to agree
        // with the game before a test calls them. A test that changes just one of its fields does
        // so to make the two disagree.
        GameSnapshot& s = TheGameSnapshot();
        s.dungeonType = type;
        s.floorIndex = floorIndex;
        s.currentFloor = floorIndex;
        ReadDungeonSectionTable(s.dungeonSections, Mem().Bytes(sim::kDefaultDungeonBlock.Value(), kDungeonHeaderSize),
                                sim::kDefaultDungeonBlock);
        // Comes last, so that Writes() holds nothing but what the test itself causes.
        game.ClearWriteLog();
    }
    GameAddress Section(int s) { return TheGameSnapshot().dungeonSections[s]; }
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // Address of row `row` of a row table whose largest index is `d`.
    GameAddress RowAt(int section, int d, int row, int width) { return Section(section) + 2 * (d + 1) + row * width; }
    std::vector<std::uint16_t> Words(GameAddress at, int count) {
        std::vector<std::uint16_t> words;
        for (int k = 0; k < count; ++k) words.push_back(Mem().U16(at.Value() + 2 * k));
        return words;
    }
};

TEST_F(DungeonEdits, FillSectionRowsWritesEveryRowAndKeepsWordsMarkedFFFF) {
    // d is the largest row index, not the number of rows, so there are d + 1 rows. They stand
    // behind d + 1 offset words of 2 bytes: with d = 2, row 1 of 34 bytes begins at 6 + 34 = 40.
    const int d = DungeonTableRowCounts(2)[3];
    ASSERT_GT(d, 0);
    std::vector<std::uint16_t> before;
    // Word 1 is noted for each row, since it may differ from row to row and has to survive the
    // fill.
    for (int row = 0; row <= d; ++row) before.push_back(Words(RowAt(3, d, row, 34), 17)[1]);
    std::array<std::uint16_t, 17> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<std::uint16_t>(100 + k);
    values[1] = kKeepRowWord;

    FillSection3Rows(values);

    const auto writes = Writes();
    // One write for each row, although a word in its middle is kept: the old word must be put into
    // the new row before the row goes out.
    ASSERT_EQ(writes.size(), static_cast<std::size_t>(d + 1));
    for (int row = 0; row <= d; ++row) {
        EXPECT_EQ(writes[row].first, RowAt(3, d, row, 34).Value()) << row;
        std::vector<std::uint16_t> expected(values.begin(), values.end());
        expected[1] = before[row];
        EXPECT_EQ(Words(RowAt(3, d, row, 34), 17), expected) << row;
    }
}

TEST_F(DungeonEdits, DefaultAndOwnRowsOfTheRestores) {
    // The row counts are indexed by the record's bytes from 18 on, not by section number: section
    // 7 is at 6 and section 4 at 2, and just section 3 happens to be at 3.
    const int d7 = DungeonTableRowCounts(2)[6];
    SetSection7Rows(RowSource::kDefault);
    for (int row = 0; row <= d7; ++row) {
        EXPECT_EQ(Words(RowAt(7, d7, row, 18), 9), (std::vector<std::uint16_t>{10, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    const DungeonData& data = DungeonDataOf(2);
    // floorMap is keyed by floor number, here the fixture's floor 1, and rowMaps[0] holds the rows
    // of section 3.
    const auto own = data.rowMaps[0].Row(static_cast<std::uint32_t>(data.floorMap.at(1)[ParsedFloorRecord::kSection3Row]));
    ASSERT_FALSE(own.empty());
    RestoreSection3Rows(RowSource::kFloorsOwn);
    const int d3 = DungeonTableRowCounts(2)[3];
    // The floor's own values go into all rows of the section, not just into the row that the floor
    // points to.
    for (int row = 0; row <= d3; ++row) {
        EXPECT_EQ(Words(RowAt(3, d3, row, 34), 17), std::vector<std::uint16_t>(own.begin(), own.end()));
    }
}

TEST_F(DungeonEdits, RestoringAFloorsOwnRowWithoutPristineDataWritesNothing) {
    // The section addresses still point into the game's block, so the missing pristine block is
    // the one thing that can hold the writes back.
    TheGameSnapshot().dungeonType = 1;  // no block of its own
    RestoreSection3Rows(RowSource::kFloorsOwn);
    RestoreSection4Rows(RowSource::kFloorsOwn);
    SetSection7Rows(RowSource::kFloorsOwn);
    EXPECT_TRUE(Writes().empty());
}

// The game's block has floor 3 and its rows; the pristine block the
// restores read lacks the floor, or holds it with row indexes past its rows.
TEST_F(DungeonEdits, RestoringAFloorsOwnRowThePristineBlockLacksWritesNothing) {
    Enter(2, 3);
    const GameDataResource& synthetic = sim::SyntheticDataResource();
    // The block is a view into Bytes(), so the distance between the two pointers is its offset.
    // The same offset is used to change the copies below.
    const std::size_t blockAt = static_cast<std::size_t>(synthetic.DungeonBlock(2).data() - synthetic.Bytes().data());
    const std::size_t floor3 = blockAt + kDungeonFloorTableOffset + kDungeonFloorRecordSize * 3;
    ASSERT_EQ(synthetic.Bytes()[floor3 + kFloorRecordFloorNumberOffset], 3);  // record 3 is floor 3

    std::vector<std::uint8_t> noFloor(synthetic.Bytes().begin(), synthetic.Bytes().end());
    // With floor number 0 the record stays but floor 3 drops out of floorMap.
    noFloor[floor3 + kFloorRecordFloorNumberOffset] = 0;
    std::vector<std::uint8_t> noRow(synthetic.Bytes().begin(), synthetic.Bytes().end());
    for (const DungeonRowTable& table : kDungeonRowTables) {
        // 0xFF lies past the rows of the tables that the three restores use, as the check on
        // rowMaps below confirms. The bytes for item weights and section 5 stay, since no restore
        // of those is called here.
        if (table.section != kItemWeightSection && table.section != kSection5) noRow[floor3 + table.recordByte] = 0xFF;
    }

    // The default rows first, so that a floor's own row has to be written.
    const auto restoreAll = [this] {
        RestoreSection3Rows(RowSource::kDefault);
        RestoreSection4Rows(RowSource::kDefault);
        SetSection7Rows(RowSource::kDefault);
        game.ClearWriteLog();
        RestoreSection3Rows(RowSource::kFloorsOwn);
        RestoreSection4Rows(RowSource::kFloorsOwn);
        SetSection7Rows(RowSource::kFloorsOwn);
    };
    restoreAll();
    // With the full pristine block the restores write d + 1 rows in each of sections 3, 4 and 7,
    // hence the + 3. Without this run, the empty logs below could just as well mean that the
    // restores never write.
    ASSERT_EQ(Writes().size(), static_cast<std::size_t>(DungeonTableRowCounts(2)[3] + DungeonTableRowCounts(2)[2] +
                                                         DungeonTableRowCounts(2)[6] + 3));

    for (const std::vector<std::uint8_t>* bytes : {&noFloor, &noRow}) {
        // Lives for one round only, so each round sets its own resource, and the shared synthetic
        // one is put back after the loop for the tests that follow.
        const GameDataResource::LoadResult pristine = GameDataResource::FromBytes(*bytes);
        ASSERT_TRUE(pristine.Ok());
        SetGameDataResource(&*pristine.resource);
        const DungeonData& data = DungeonDataOf(2);
        if (bytes == &noFloor) {
            ASSERT_FALSE(data.floorMap.contains(3));
        } else {
            for (const std::size_t table : {0u, 1u, 4u}) ASSERT_TRUE(data.rowMaps[table].Row(0xFF).empty()) << table;
        }
        restoreAll();
        EXPECT_TRUE(Writes().empty()) << (bytes == &noFloor ? "no floor" : "no row");
    }
    SetGameDataResource(&synthetic);
}

TEST_F(DungeonEdits, Section5RowsAndTrapWeights) {
    const int d = DungeonTableRowCounts(2)[4];
    std::array<std::uint16_t, 13> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<std::uint16_t>(500 + k);
    FillSection5Rows(values);
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), static_cast<std::size_t>(d + 1));
    for (int row = 0; row <= d; ++row) {
        EXPECT_EQ(writes[row].first, RowAt(5, d, row, 26).Value()) << row;
        EXPECT_EQ(Words(RowAt(5, d, row, 26), 13), std::vector<std::uint16_t>(values.begin(), values.end())) << row;
    }

    // Trap rows {first floor, count, weight, kind}.
    TheGameSnapshot().floorIndex = 4;
    // At floor 4 the row over 1-3 is out, the row over 4-5 adds 7 and the row over 3-11 adds 11.
    // The weight 50 stands behind the 0xFF, 0xFF mark and is not reached.
    EXPECT_EQ(SumTrapPopWeights(std::vector<std::uint8_t>{1, 3, 5, 9, 4, 2, 7, 9, 3, 9, 11, 9, 0xFF, 0xFF, 1, 9, 50, 9}),
              7 + 11);
}

TEST_F(DungeonEdits, SumPopWeightsCountsRowsCoveringTheFloorIndex) {
    const std::vector<std::uint8_t> monsters = {1, 3, 5, 0, 9, 1, 4, 2, 7, 0, 9, 1, 0xFF, 0xFF, 0, 0, 0, 0,
                                                1, 9, 50, 0, 9, 1};
    const std::vector<std::uint8_t> traps = {90, 10, 3, 1, 1, 99, 4, 2, 0xFF, 0xFF, 0, 0};
    std::vector<std::uint8_t> words;
    for (int k = 1; k <= 15; ++k) words.insert(words.end(), {static_cast<std::uint8_t>(k), 0});
    std::vector<std::uint8_t> cut = words;
    // Turns the fifth word into the end mark, so the sum stops after 1 + 2 + 3 + 4.
    cut[8] = cut[9] = 0xFF;
    struct Case {
        std::uint8_t type;
        std::uint16_t floorIndex;
        const std::vector<std::uint8_t>& rows;
        std::uint8_t width;
        std::uint16_t sum;
    };
    // The monster rows cover 1-3 and 4-5: floor 4 gives 7, floor 3 gives 5 and floor 6 nothing.
    // Both trap rows reach record 99, as 90 + 10 - 1 and 1 + 99 - 1. In type 23 that makes them
    // cover floor 250 as well, 3 + 4 = 7, while in type 2 they end there. Rows of width 2 are bare
    // weights without a floor range, so 1 to 15 add up to 120 on floor 0.
    const Case cases[] = {
        {2, 4, monsters, 6, 7}, {2, 3, monsters, 6, 5},  {2, 6, monsters, 6, 0},  {23, 250, traps, 4, 7},
        {2, 250, traps, 4, 0},  {2, 0, words, 2, 120},   {2, 0, cut, 2, 1 + 2 + 3 + 4},
    };
    for (const Case& c : cases) {
        TheGameSnapshot().dungeonType = c.type;
        TheGameSnapshot().floorIndex = c.floorIndex;
        EXPECT_EQ(SumPopWeights(c.rows, c.width), c.sum) << int(c.type) << " " << c.floorIndex << " w" << int(c.width);
    }
}

TEST_F(DungeonEdits, PopWeightTotalsComeFromTheGamesRows) {
    const DungeonData& data = DungeonDataOf(2);
    struct Case {
        void (*update)();
        DungeonSection section;
        std::uint16_t (*sum)(std::span<const std::uint8_t>);
        std::uint16_t firstFloor;
        std::uint32_t stateOffset;
    };
    const Case cases[] = {
        {UpdateMonsterPopWeightTotal, kMonsterRowSection, SumMonsterPopWeights, data.monsterRows.at(0).firstFloor, 436},
        {UpdateTrapPopWeightTotal, kTrapRowSection, SumTrapPopWeights, data.trapRows.at(0).firstFloor, 438},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        // The first floor of a listed row, so that at least this row counts and the total is above
        // 0.
        TheGameSnapshot().floorIndex = c.firstFloor;
        c.update();
        const std::int32_t start = data.sectionOffsets[c.section];
        // The length comes from the offsets of the pristine block, the bytes from the game's
        // memory. The last 2 bytes before the next section are the end mark and are left out.
        const auto bytes = Mem().Bytes(Section(c.section).Value(),
                                       static_cast<std::size_t>(NextSectionOffset(data.sectionOffsets, c.section) - start - 2));
        const std::uint16_t expected = c.sum(bytes);
        EXPECT_GT(expected, 0) << c.stateOffset;
        EXPECT_EQ(Writes(), (std::vector<Write>{{(State() + c.stateOffset).Value(),
                                                 {static_cast<std::uint8_t>(expected), static_cast<std::uint8_t>(expected >> 8)}}}));
    }

    game.ClearWriteLog();
    // A null section address. The floor is still one with traps on it, so nothing but the address
    // can stop the write.
    TheGameSnapshot().dungeonSections[kTrapRowSection] = GameAddress{};
    UpdateTrapPopWeightTotal();
    EXPECT_TRUE(Writes().empty());
    // No pristine block gives no section length: nothing read or written.
    TheGameSnapshot().dungeonType = 1;
    const int reads = game.Proc().readCalls;
    UpdateMonsterPopWeightTotal();
    EXPECT_TRUE(Writes().empty());
    // A needless read of the game's memory would leave no trace in the write log, so the number of
    // reads is compared too.
    EXPECT_EQ(game.Proc().readCalls, reads);
}

TEST_F(DungeonEdits, ItemCategoryTotalIsTheSumOfTheFloorsSection1Row) {
    // 1 to 14 add up to 105, and the last weight brings the total to 1105, which needs both bytes
    // of the field.
    const std::array<std::uint16_t, 15> weights = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1000};
    SetSection1WeightRows(weights);
    EXPECT_EQ(Mem().Get(State() + DungeonStateRecord::kItemCategoryPopTotal), 1105);
    // SetSection1WeightRows has already set the total. It is cleared here, so that the 1105 below
    // has to be worked out anew from the rows.
    Mem().SetU16((State() + 434).Value(), 0);
    UpdateItemCategoryTotalFromResource();
    EXPECT_EQ(Mem().Get(State() + DungeonStateRecord::kItemCategoryPopTotal), 1105);
}

TEST_F(DungeonEdits, ItemCategoryRowPastTheSectionIsTakenAsItsLastRow) {
    const int d = DungeonTableRowCounts(2)[0];
    ASSERT_GE(d, 0);
    // The last row gets fifteen words of 3, so a total of 45 shows that this row was the one added
    // up.
    for (int k = 0; k < 15; ++k) Mem().SetU16(RowAt(1, d, d, 30).Value() + 2 * k, 3);
    // The row index is byte 18 of record 2: block + 82 + 2 * 38 + 18 = block + 176.
    const std::uint32_t rowByte =
        sim::kDefaultDungeonBlock.Value() + kDungeonFloorTableOffset + kDungeonFloorRecordSize * 2 + 18;
    // First the true index of the last row, then 0xFF, which no row has. Both must end at row d.
    for (const std::uint8_t row : {static_cast<std::uint8_t>(d), std::uint8_t{0xFF}}) {
        Mem().SetU8(rowByte, row);
        Mem().Set(State() + DungeonStateRecord::kItemCategoryPopTotal, 0);
        UpdateItemCategoryTotal();
        EXPECT_EQ(Mem().Get(State() + DungeonStateRecord::kItemCategoryPopTotal), 45) << int{row};
    }
}

TEST_F(DungeonEdits, FloorRecordKindsStopAtTheGamesRecordCount) {
    const std::uint8_t records = Mem().U8(sim::kDefaultDungeonBlock.Value() + kDungeonFloorCountOffset);
    // 200 asks for more records than the block has. Type 2 has 7, so the callback gets the record
    // numbers 1 to 6 and record 0 is left alone. Record 1 gets 41 in its first byte, at block + 82
    // + 38 = block + 120.
    SetFloorRecordKinds(200, [](int n) { return static_cast<std::uint8_t>(n + 40); });
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), static_cast<std::size_t>(records - 1));
    for (std::size_t k = 0; k < writes.size(); ++k) {
        const std::uint32_t n = static_cast<std::uint32_t>(k + 1);
        EXPECT_EQ(writes[k], (Write{sim::kDefaultDungeonBlock.Value() + 82 + 38 * n, {static_cast<std::uint8_t>(n + 40)}}));
    }
    // An empty callback is not skipped: calling an empty std::function throws.
    EXPECT_THROW(SetFloorRecordKinds(1, {}), std::bad_function_call);
}

TEST_F(DungeonEdits, FloorBytesAreCapped) {
    struct Case {
        void (*set)(std::uint16_t);
        std::uint32_t offset;
        std::uint16_t n;
        std::uint8_t written;
    };
    // The limits are 3, 32 and 99, and a value within its limit is written as it is. The limit has
    // to apply before the value is narrowed to a byte: 300 becomes 99, while narrowing first would
    // make it 44.
    const Case cases[] = {
        {SetFloorByte15AE, 430, 7, 3},   {SetFloorByte15AE, 430, 2, 2},    {SetFloorByte15BC, 444, 40, 32},
        {SetFloorByte15BE, 446, 99, 99}, {SetFloorByte15C0, 448, 150, 99}, {SetFloorByte15C2, 450, 300, 99},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.set(c.n);
        EXPECT_EQ(Writes(), (std::vector<Write>{{(State() + c.offset).Value(), {c.written}}})) << c.offset << " " << c.n;
    }
}

TEST_F(DungeonEdits, FloorCountPairsAreWrittenAsWordsInOneWrite) {
    // Each byte is widened to a 16-bit word, so 8 values go out as 16 bytes. 0xFF is an ordinary
    // 255 here, not a mark for keeping the old word as in the section rows.
    FloorCountPairs::Write({1, 2, 3, 0xFF, 5, 6, 7, 200});
    EXPECT_EQ(Writes(), (std::vector<Write>{{(State() + 350).Value(),
                                             {1, 0, 2, 0, 3, 0, 0xFF, 0, 5, 0, 6, 0, 7, 0, 200, 0}}}));
}

TEST_F(DungeonEdits, Section9HeadAndSection14Record) {
    const GameAddress section9 = Section(kMapVariantSection);
    WriteSection9Head(27);
    // The order of the three calls matters. The head fills the first 8 bytes of section 9, this
    // call then moves section 14 to the byte behind it, and the record goes to wherever section 14
    // points at that moment.
    RedirectSection14();
    WriteSection14Record(0);
    const GameAddress block = sim::kDefaultDungeonBlock;
    // The header field holds the distance from itself, at block + 28, to the new section, the same
    // form that ReadDungeonSectionTable resolves.
    const std::uint16_t field = static_cast<std::uint16_t>((section9 + 8) - (block + 28));
    EXPECT_EQ(Writes(), (std::vector<Write>{
                            {section9.Value(), {0x02, 0x00, 0x0A, 0x00, 27, 0x0B, 0xFF, 0xFF}},
                            {block.Value() + 28, {static_cast<std::uint8_t>(field), static_cast<std::uint8_t>(field >> 8)}},
                            {section9.Value() + 8, {0x04, 0x00, 0x02, 0x00, 0xA0, 0x00, 0x58, 0x0D, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}},
                        }));
    // The snapshot's address moves together with the header field, so the record finds the new
    // place without the header being read again.
    EXPECT_EQ(Section(kSection14), section9 + 8);

    // A block without a section 14 of its own.
    game.ClearWriteLog();
    // Such a block shows itself by section 14 having the same address as the item table section.
    // Writing there would overwrite item data.
    TheGameSnapshot().dungeonSections[kSection14] = Section(kItemTableSection);
    WriteSection14Record(3500);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(DungeonEdits, Section9ValueBytesOfTheType) {
    Enter(7, 1);
    SeedRandom(5);
    RandomizeSection9Bytes();
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    // The byte written is 2 past each position, so bytes 6 and 12 of the section change and their
    // neighbours stay. Which of the three values a byte gets depends on the draw.
    const std::uint32_t positions[] = {4, 10};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(writes[k].first, Section(kMapVariantSection).Value() + positions[k] + 2);
        ASSERT_EQ(writes[k].second.size(), 1u);
        EXPECT_TRUE(writes[k].second[0] == 24 || writes[k].second[0] == 31 || writes[k].second[0] == 35);
    }
    game.ClearWriteLog();
    SetSection9Variant(true);  // not a type of the variant
    EXPECT_TRUE(Writes().empty());
}

TEST_F(DungeonEdits, MapVariantPicks) {
    SeedRandom(11);
    std::set<int> plain;
    std::set<int> extra;
    // Enough draws to meet each possible value, since whole sets are compared below. The fixed
    // seed keeps the outcome the same from run to run.
    for (int k = 0; k < 400; ++k) {
        plain.insert(PickMapVariantByte(ExtraVariants::kWithout));
        extra.insert(PickMapVariantByte(ExtraVariants::kWith));
    }
    // 31 lies inside the range but is not a plain value, so a check of the bounds alone would miss
    // a wrong pick.
    EXPECT_EQ(plain, (std::set<int>{24, 25, 26, 27, 28, 29, 30, 32, 33, 34}));
    EXPECT_EQ(extra.size(), 12u);
    std::set<int> ids;
    for (int k = 0; k < 3000; ++k) ids.insert(PickMapVariantId108());
    // 108 ids spread over the 467 numbers from 3416 to 3882, so there are gaps between them.
    EXPECT_EQ(ids.size(), 108u);
    EXPECT_EQ(*ids.begin(), 3416);
    EXPECT_EQ(*ids.rbegin(), 3882);
    for (int k = 0; k < 50; ++k) {
        const std::uint16_t h = PickMapVariantIdH();
        // 3609, 3616 and so on up to 3686: twelve possible ids in steps of 7.
        EXPECT_TRUE(h >= 3609 && h <= 3686 && (h - 3609) % 7 == 0) << h;
    }
}

TEST_F(DungeonEdits, FloorMonsterPopOfAFloor) {
    const DungeonData& data = DungeonDataOf(2);
    ASSERT_FALSE(data.monsterRows.empty());
    const DungeonPopRow& row = data.monsterRows[0];
    // The index counts the rows that cover the floor. The first row of the list covers its own
    // first floor, so index 0 has to find it.
    EXPECT_EQ(PickFloorMonsterPop(2, row.firstFloor, 0, DataSource::kPristine),
              (FloorMonsterPop{row.id, row.level, row.weight}));
    // An index past the rows of the floor gives a default FloorMonsterPop.
    EXPECT_EQ(PickFloorMonsterPop(2, row.firstFloor, 500, DataSource::kPristine), FloorMonsterPop{});
    // Type 5 takes floor 200 as floor 0.
    for (int index : {0, 1}) {
        EXPECT_EQ(PickFloorMonsterPop(5, 200, index, DataSource::kPristine),
                  PickFloorMonsterPop(5, 0, index, DataSource::kPristine));
    }
}

TEST_F(DungeonEdits, DungeonNames) {
    // A name does not need a data block: 48 has one although the block table ends at 34. A type
    // without a name gives an empty string, whether it lies between named types or behind them.
    EXPECT_EQ(DungeonNameOf(2), "鍛錬の押入");
    EXPECT_EQ(DungeonNameOf(48), "八神楽の森");
    EXPECT_EQ(DungeonNameOf(40), "");
    EXPECT_EQ(DungeonNameOf(49), "");
}

}  // namespace
