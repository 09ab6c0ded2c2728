/*
 * Checks how the bytes of a dungeon block become a DungeonData and what the lookups built on it
 * answer. Blocks are filled by hand or built from a DungeonBlockSpec; they are parsed directly, or
 * copied into a synthetic resource that is made the program's resource and parsed through
 * DungeonDataOf. Lookups such as LastFloorOf and ParseFloorRecordOf are given a type and no block,
 * so the resource has to be set before them and stay alive while they run. Further tests spoil,
 * cut and randomly damage blocks to show that parsing keeps within the bytes.
 */
#include "game/data/dungeon_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/program_wide.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/game_data_resource.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

// Low byte first, the byte order of the block's 16-bit fields. Both at and at + 1 must lie inside
// bytes; the caller has to see to that.
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A block with the given floor numbers in its floor records.
std::vector<std::uint8_t> BlockWithFloors(const std::vector<std::uint16_t>& floors, std::size_t size) {
    // The filler leaves fields that are not set here with a non-zero value, so a header offset
    // reads as 0xEEEE. Tests on such a block should rest on the floor records alone.
    std::vector<std::uint8_t> block(size, 0xEE);
    block[kDungeonFloorCountOffset] = static_cast<std::uint8_t>(floors.size());
    for (std::size_t k = 0; k < floors.size(); ++k) {
        const std::size_t at = kDungeonFloorTableOffset + kDungeonFloorRecordSize * k + kFloorRecordFloorNumberOffset;
        // A block may be shorter than its floor count promises. The numbers of records past the
        // end are dropped, which lets a test build a cut block.
        if (at + 2 <= size) PutU16(block, at, floors[k]);
    }
    return block;
}

// lastFloor is the highest floor number, not the number of the last record: {0, 1, 2, 3, 5, 4, 0}
// gives 5.
TEST(DungeonData, ParsesTypeRecordCountAndLastFloor) {
    const auto block = BlockWithFloors({0, 1, 2, 3, 5, 4, 0}, 2672);
    const DungeonData data(2, block);
    EXPECT_EQ(data.dungeonType, 2);
    EXPECT_EQ(data.floorRecordCount, 7);
    EXPECT_EQ(data.lastFloor, 5);

    // Records that would reach past the block are not read.
    const auto cut = BlockWithFloors({1, 2, 30}, kDungeonFloorTableOffset + 2 * kDungeonFloorRecordSize);
    // The count byte says 3 but the bytes hold two records. floorRecordCount keeps the stated 3,
    // while the number 30 is out of reach and lastFloor stays 2.
    const DungeonData partial(4, cut);
    EXPECT_EQ(partial.floorRecordCount, 3);
    EXPECT_EQ(partial.lastFloor, 2);

    // Without bytes the given type 9 is not taken over. dungeonType 0 marks missing data, and
    // DungeonDataOf answers the same way for a type without a block.
    const DungeonData empty(9, {});
    EXPECT_EQ(empty.dungeonType, 0);
    EXPECT_EQ(empty.lastFloor, 0);
    EXPECT_EQ(empty.floorRecordCount, 0);
}

using DungeonDataCacheTest = ::testing::Test;

TEST_F(DungeonDataCacheTest, DungeonDataOfParsesThePristineBlockOnceForEachResource) {
    std::vector<std::uint8_t> bytes = sim::SyntheticResource();
    const DungeonBlockEntry& entry = *FindDungeonBlockEntry(3);
    const auto block = BlockWithFloors({0, 1, 2, 0, 3, 4, 0}, entry.size);
    std::copy(block.begin(), block.end(), bytes.begin() + entry.offset);
    auto first = GameDataResource::View(bytes);
    ASSERT_TRUE(first.Ok());
    SetGameDataResource(&*first.resource);

    const DungeonData& three = DungeonDataOf(3);
    EXPECT_EQ(three.dungeonType, 3);
    EXPECT_EQ(three.floorRecordCount, 7);
    EXPECT_EQ(three.lastFloor, 4);
    // The same address shows that the second call returns the kept parse instead of making a new
    // one.
    EXPECT_EQ(&DungeonDataOf(3), &three);
    // 0, 1, 6, 21 and 35 have no entry in the block table, and -1 and 1000 do not even fit its
    // 8-bit type. They are answered with empty data, not with a failure.
    for (int type : {0, 1, 6, 21, 35, 255, -1, 1000}) {
        EXPECT_EQ(DungeonDataOf(type).dungeonType, 0) << type;
    }

    auto second = GameDataResource::View(sim::SyntheticResource());
    SetGameDataResource(&*second.resource);
    // The synthetic block of type 3 has 26 floor records and the one above has 7, so the count
    // tells which resource was parsed.
    EXPECT_NE(DungeonDataOf(3).floorRecordCount, 7);

    // A new resource at the old one's address is parsed anew.
    std::optional<GameDataResource> same = std::move(first.resource);
    SetGameDataResource(&*same);
    EXPECT_EQ(DungeonDataOf(3).floorRecordCount, 7);
    // emplace builds the new object inside the same optional, so the address stays while the bytes
    // change. A cache that compared nothing but the address would still answer with 7 records.
    same.emplace(std::move(*GameDataResource::View(sim::SyntheticResource()).resource));
    SetGameDataResource(&*same);
    EXPECT_NE(DungeonDataOf(3).floorRecordCount, 7);
    SetGameDataResource(nullptr);
    EXPECT_EQ(DungeonDataOf(3).dungeonType, 0);
}

// A header field holds the distance from itself to its section, so a section's address is block +
// position + value. Section 3 has its field at 14 with the value 0xE00, which gives block + 0xE0E.
// Section 0 is the block itself and has no field. The values all differ, so a section read through
// the wrong field gets a wrong address.
TEST(DungeonData, SectionTableResolvesEachHeaderFieldToItsSection) {
    std::vector<std::uint8_t> header(kDungeonHeaderSize, 0);
    for (std::size_t position = 2; position <= 28; position += 2) {
        PutU16(header, position, static_cast<std::uint16_t>(0x100 * position));
    }
    DungeonSections sections{};
    const GameAddress block{0x04000000};
    ReadDungeonSectionTable(sections, header, block);
    // Section s comes from the header field at this position.
    const std::size_t positionOf[15] = {0, 2, 4, 14, 16, 18, 20, 22, 24, 26, 12, 6, 8, 10, 28};
    EXPECT_EQ(sections[0], block);
    for (std::size_t s = 1; s < 15; ++s) {
        EXPECT_EQ(sections[s], block + static_cast<std::uint32_t>(positionOf[s] + 0x100 * positionOf[s])) << s;
    }
}

// The synthetic resource with the block of `spec.type` replaced by `spec`'s,
// made the program's resource.
class ResourceWithBlock {
public:
    // spec.type must be a type with a block, since its table entry is used directly.
    explicit ResourceWithBlock(const sim::DungeonBlockSpec& spec) : bytes_(sim::SyntheticResource()) {
        // A new resource may take the place of the last one: parse again.
        ResetProgramWideState();
        const DungeonBlockEntry& entry = *FindDungeonBlockEntry(spec.type);
        const std::vector<std::uint8_t> block = sim::BuildDungeonBlock(spec);
        // Nothing limits the copy to entry.size. A built block must not be longer than that, or it
        // would run into the next type's block, which follows without a gap.
        std::copy(block.begin(), block.end(), bytes_.begin() + entry.offset);
        resource_.emplace(std::move(*GameDataResource::View(bytes_).resource));
        SetGameDataResource(&*resource_);
    }
    // Takes the program's pointer away before the members go, so that it does not outlive
    // resource_.
    ~ResourceWithBlock() { SetGameDataResource(nullptr); }

private:
    // Declared before resource_, which is made from a view of these bytes: members are built in
    // this order and destroyed in reverse, so the bytes are there for as long as the resource is.
    std::vector<std::uint8_t> bytes_;
    std::optional<GameDataResource> resource_;
};

// The floors differ in nothing but their number. Their other fields keep the defaults of the spec,
// and the rest of the block stays the synthetic one.
sim::DungeonBlockSpec WithFloors(std::uint8_t type, const std::vector<std::uint16_t>& numbers) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(type);
    spec.floors.clear();
    for (const std::uint16_t number : numbers) spec.floors.push_back({.floorNumber = number});
    return spec;
}

// Adds in int, so the total of a row of 16-bit weights does not wrap at 65536.
std::int32_t Sum(std::span<const std::uint16_t> values) { return std::accumulate(values.begin(), values.end(), 0); }

// The entries of a list of section 2 or 6.
std::vector<DungeonListEntry> ListAt(const DungeonData& data, std::int32_t section, std::int32_t offset) {
    // A missing list and an empty one both come back empty. A test that needs the difference has
    // to ask itemLists.contains first, as the case of the lists ended at once does.
    const auto list = data.itemLists.find({section, offset});
    return list == data.itemLists.end() ? std::vector<DungeonListEntry>{} : list->second;
}

// Each case turns a spec into bytes, installs them and checks the parse. An expected DungeonPopRow
// lists the row's byte offset in its section, weight, id, first floor, last floor and level, while
// a monster row of the spec has first record, count, weight, id and level.
TEST(DungeonData, ParsesTheBlocksAsTheGameHoldsThem) {
    const auto withMonsters = [](std::uint8_t type, std::vector<sim::MonsterRowSpec> monsters) {
        sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(type);
        spec.monsters = std::move(monsters);
        return spec;
    };
    struct Case {
        std::string name;
        sim::DungeonBlockSpec spec;
        std::function<void(const DungeonData&)> check;
    };
    const std::vector<Case> cases = {
        {"type 2", sim::SyntheticDungeonSpec(2),
         [](const DungeonData& d) {
             EXPECT_EQ(d.floorRecordCount, 7);
             EXPECT_EQ(d.lastFloor, 5);
             EXPECT_EQ(LastFloorOf(2), 5);
             EXPECT_EQ(RecordLastFloorOf(2), 5);
             // The item weights come right after the floor records: 82 + 7 * 38 = 348.
             EXPECT_EQ(d.sectionOffsets[kItemWeightSection], 348);
             const DungeonRows& weights = d.rowMaps[2];
             ASSERT_EQ(weights.RowCount(), 3u);
             EXPECT_EQ(weights.Row(0).size(), 15u);
             EXPECT_EQ(Sum(weights.Row(0)), 180);
             // Three rows have the indexes 0 to 2. An index past them gives an empty row, so
             // callers can test for empty instead of comparing with RowCount first.
             EXPECT_TRUE(weights.Row(3).empty());
         }},
        {"type 3: unnumbered records between floors 1-20", sim::SyntheticDungeonSpec(3),
         [](const DungeonData& d) {
             EXPECT_EQ(d.floorRecordCount, 26);
             // Of the 26 records 20 carry a floor number, so counting by floor and by record
             // drifts apart: the two lookups answer 20 and 24. floorMap holds the numbered floors,
             // recordFloors one entry for each record.
             EXPECT_EQ(LastFloorOf(3), 20);
             EXPECT_EQ(RecordLastFloorOf(3), 24);
             EXPECT_EQ(d.floorMap.size(), 20u);
             EXPECT_EQ(d.recordFloors.size(), 26u);
         }},
        {"type 5: records up to floor 100", sim::SyntheticDungeonSpec(5),
         [](const DungeonData& d) {
             EXPECT_EQ(d.lastFloor, 100);
             // lastFloor comes from the records and is 100 here, but the lookups by type answer
             // 50. The two must not be swapped for each other.
             EXPECT_EQ(LastFloorOf(5), 50);
             EXPECT_EQ(RecordLastFloorOf(5), 50);
         }},
        {"type 23: 9999, a monster row reaching record 99",
         withMonsters(23, {{90, 10, 8, 42, 1}, {1, 5, 8, 43, 1}}),
         [](const DungeonData& d) {
             EXPECT_EQ(LastFloorOf(23), 9999);
             EXPECT_EQ(RecordLastFloorOf(23), 9999);
             ASSERT_EQ(d.monsterRows.size(), 2u);
             // The row reaches record 90 + 10 - 1 = 99, which in this type makes it open-ended:
             // its last floor becomes 9999. The second row ends at 1 + 5 - 1 = 5 and keeps that.
             EXPECT_EQ(d.monsterRows[0], (DungeonPopRow{0, 8, 42, 90, 9999, 1}));
             EXPECT_EQ(d.monsterRows[1], (DungeonPopRow{6, 8, 43, 1, 5, 1}));
         }},
        {"rows from above record 99 are counted, not listed",
         [] {
             sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(4);
             spec.monsters = {{100, 2, 5, 9, 1}, {3, 2, 5, 9, 2}, {255, 1, 5, 9, 3}};
             spec.traps = {{120, 1, 4, 2}, {2, 3, 4, 3}};
             spec.houses = {{150, 1, 5, 1, 0}, {4, 3, 5, 2, 7}};
             return spec;
         }(),
         [](const DungeonData& d) {
             EXPECT_EQ(d.monsterRowCount, 3);
             ASSERT_EQ(d.monsterRows.size(), 1u);
             // The one listed row has offset 6, not 0, because the skipped row before it still
             // takes 6 bytes. {3, 2, 5, 9, 2} starts at record 3 and covers two records, so it
             // spans floors 3 to 3 + 2 - 1 = 4, with weight 5, id 9 and level 2.
             EXPECT_EQ(d.monsterRows[0], (DungeonPopRow{6, 5, 9, 3, 4, 2}));
             EXPECT_EQ(d.trapRowCount, 2);
             ASSERT_EQ(d.trapRows.size(), 1u);
             // Trap rows take 4 bytes, which makes the second one's offset 4, and they have no
             // level, so the last value is 0.
             EXPECT_EQ(d.trapRows[0], (DungeonPopRow{4, 4, 3, 2, 4, 0}));
             ASSERT_EQ(d.houseRows.size(), 1u);
             EXPECT_EQ(d.houseRows[0], (DungeonPopRow{6, 5, 2, 4, 6, 7}));
         }},
        {"lists ended at once",
         [] {
             sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(7);
             spec.monsters.clear();
             spec.traps.clear();
             spec.houses.clear();
             spec.houseLists = {};
             spec.items.lists[0].clear();
             return spec;
         }(),
         [](const DungeonData& d) {
             EXPECT_TRUE(d.monsterRows.empty());
             EXPECT_EQ(d.monsterRowCount, 0);
             EXPECT_EQ(d.trapRowCount, 0);
             EXPECT_TRUE(d.houseRows.empty());
             for (const auto& list : d.houseLists) EXPECT_TRUE(list.empty());
             const std::int32_t first = d.listOffsets[0].at(0);
             ASSERT_TRUE(d.itemLists.contains({kItemTableSection, first}));
             EXPECT_TRUE(ListAt(d, kItemTableSection, first).empty());
         }},
        {"nearest floor: at equal distance the lower record wins, even with 0",
         WithFloors(8, {7, 0, 0, 9, 4}),
         [](const DungeonData& d) {
             EXPECT_EQ(d.NearestFloorValue(0), 7);
             EXPECT_EQ(d.NearestFloorValue(1), 7);  // record 2 has 0, then record 0
             // At distance 1 the 0 of record 1 replaces the 9 of record 3, so the search goes on.
             // At distance 2 record 4 has 4, and record 0, looked at after it, has 7.
             EXPECT_EQ(d.NearestFloorValue(2), 7);  // distance 1: 9 above, then 0 below
             EXPECT_EQ(d.NearestFloorValue(3), 9);
             EXPECT_EQ(d.NearestFloorValue(300), 9);  // none near: the last floor
         }},
        {"nearest floor without any numbered record near", WithFloors(8, {0, 0, 0}),
         [](const DungeonData& d) { EXPECT_EQ(d.NearestFloorValue(1), 0); }},
        {"type 10: item and shop lists at equal offsets keep their own entries", sim::SyntheticDungeonSpec(10),
         [](const DungeonData& d) {
             const std::int32_t item = d.listOffsets[0].at(0);
             // Both sections have a list at this offset, which is why itemLists is keyed by
             // section and offset together. Keyed by the offset alone, one list would replace the
             // other.
             EXPECT_EQ(d.listOffsets[kFirstShopPopType].at(0), item);
             const auto items = ListAt(d, kItemTableSection, item);
             const auto shops = ListAt(d, kShopTableSection, item);
             ASSERT_FALSE(items.empty());
             ASSERT_FALSE(shops.empty());
             EXPECT_NE(items, shops);
             EXPECT_LT(items[0].kind, 200);
             EXPECT_GE(shops[0].kind, 200);
             EXPECT_EQ(items[0].entryOffset, item);
         }},
        {"monster floor ranges 1-10 and 3-5 merge to 1-10",
         withMonsters(9, {{3, 3, 5, 30, 2}, {1, 10, 5, 30, 2}, {14, 2, 5, 30, 2}, {12, 2, 5, 30, 1}}),
         [](const DungeonData&) {
             // Only rows with id 30 at level 2 count. 3-5 disappears inside 1-10, the row from 12
             // has level 1 and is left out, and the row covering 14-15 comes back ending at 14.
             // The rows are not in floor order, but the ranges are.
             EXPECT_EQ(MonsterFloorRangesOf(9, DataSource::kPristine, {30, 2}),
                       (std::vector<FloorRange>{{1, 10}, {14, 14}}));
             EXPECT_TRUE(MonsterFloorRangesOf(9, DataSource::kPristine, {31, 2}).empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to live through the whole case: some checks call lookups by type, which go to the
        // program's resource and not to data.
        const ResourceWithBlock resource(c.spec);
        const DungeonData& data = DungeonDataOf(c.spec.type);
        // Ends the test if the type has no data, since the checks index into rows and lists that
        // would be empty then.
        ASSERT_EQ(data.dungeonType, c.spec.type);
        c.check(data);
    }
}

TEST(DungeonData, EveryTypeOfTheSyntheticResourceIsWellFormed) {
    auto resource = GameDataResource::View(sim::SyntheticResource());
    SetGameDataResource(&*resource.resource);
    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        const sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(entry.type);
        const DungeonData& d = DungeonDataOf(entry.type);
        SCOPED_TRACE(int{entry.type});
        EXPECT_EQ(d.floorRecordCount, static_cast<std::int32_t>(spec.floors.size()));
        EXPECT_EQ(d.monsterRowCount, static_cast<std::int32_t>(spec.monsters.size()));
        EXPECT_EQ(d.trapRowCount, static_cast<std::int32_t>(spec.traps.size()));
        EXPECT_EQ(d.houseRows.size(), spec.houses.size());
        // The parsed house lists are numbered one higher than those of the spec: list 8 was built
        // from the spec's list 7.
        EXPECT_EQ(d.houseLists[8].size(), spec.houseLists[7].size());
        EXPECT_EQ(d.section9First.size(), spec.section9.size());
        EXPECT_EQ(d.section9Second.size(), spec.section14[0].size());
        EXPECT_EQ(d.parameterBytes, std::vector<std::uint8_t>(spec.parameters.begin(), spec.parameters.end()));
        EXPECT_EQ(d.headerBytes, std::vector<std::uint8_t>(spec.headerBytes.begin(), spec.headerBytes.end()));
        for (int popType = 0; popType < kPopTypeCount; ++popType) EXPECT_FALSE(d.itemRuns[popType].empty()) << popType;
    }
}

// Item tables: T0 -> L0 {7: 10, 8: 20}, T1 -> L1 {7: 30, 9: 15}, T2 -> L2
// {7: 10, 8: 20} (L0's weights at other offsets). Floors 1, 2: T0; floor 3
// has no record; 4: T1; 5, 6: T2.
TEST(DungeonData, ItemRunsFollowTheWeightsOverTheFloors) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(11);
    spec.items.lists = {{{10, 7}, {20, 8}}, {{30, 7}, {15, 9}}, {{10, 7}, {20, 8}}};
    // Each table names one list for all 15 pop types, so the runs of pop types 0 and 14 have to be
    // equal.
    spec.items.tables = {std::vector<int>(15, 0), std::vector<int>(15, 1), std::vector<int>(15, 2)};
    spec.floors.clear();
    for (const auto& [number, table] : std::vector<std::pair<std::uint16_t, std::uint8_t>>{
             {0, 0}, {1, 0}, {2, 0}, {4, 1}, {5, 2}, {6, 2}, {0, 0}}) {
        spec.floors.push_back({.floorNumber = number, .itemTable = table});
    }
    // A run joins neighbouring floors where a kind has the same entry. Once a kind has appeared,
    // floors without it form a run with offset 0 and weight 0: kind 8 has one over 3-4, floor 3
    // for want of a record and floor 4 because L1 lacks the kind. Floors before the first
    // appearance get no run, so kind 9 begins at 4. A list takes two 4-byte entries and a 2-byte
    // end mark, hence the steps of 10 between the lists.
    const DungeonData d(11, sim::BuildDungeonBlock(spec));
    // Lists from offset 2 * 3 + 30 * 3: L0 at 96, L1 at 106, L2 at 116.
    const std::vector<DungeonPopRow> expected = {
        {96, 10, 7, 1, 2}, {0, 0, 7, 3, 3}, {106, 30, 7, 4, 4}, {116, 10, 7, 5, 6},
        {100, 20, 8, 1, 2}, {0, 0, 8, 3, 4}, {120, 20, 8, 5, 6},
        {110, 15, 9, 4, 4}, {0, 0, 9, 5, 6},
    };
    EXPECT_EQ(d.itemRuns[0], expected);
    EXPECT_EQ(d.itemRuns[14], expected);
    EXPECT_EQ(d.BuildItemPopRuns(3, d.itemTableIndexes), expected);
    // Without table indexes, or with a pop type one past the last, there is nothing to build and
    // the result is empty.
    EXPECT_TRUE(d.BuildItemPopRuns(3, {}).empty());
    EXPECT_TRUE(d.BuildItemPopRuns(kPopTypeCount, d.itemTableIndexes).empty());
}

// Parses a copy of exactly the given bytes, so that a sanitizer sees any read past them.
DungeonData ParseExactly(std::int32_t type, std::span<const std::uint8_t> bytes) {
    // The copy ends with this call while the result lives on, so a DungeonData must own what it
    // parsed and must not point into the bytes.
    const std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    return DungeonData(type, copy);
}

TEST(DungeonData, ABrokenBlockIsReadOnlyWithinItsBytes) {
    const std::vector<std::uint8_t> good = sim::BuildDungeonBlock(sim::SyntheticDungeonSpec(10));
    const auto putU16 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t value) {
        b[at] = static_cast<std::uint8_t>(value);
        b[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    };
    // Bytes 2 to 28 hold the header's offset fields, and 82 + 32 * 38 = 1298 is the first byte
    // after 32 floor records. A field counts from its own position, so size - 1 - at makes it
    // point to the very last byte, where a 2-byte read would already pass the end. Bytes 18 to 25
    // of a record are its row and table indexes.
    const Case cases[] = {
        {"header offsets past the end", [&](auto& b) { for (std::size_t at = 2; at < 30; at += 2) putU16(b, at, 0xFFF0); }},
        {"header offsets to the last byte",
         [&](auto& b) { for (std::size_t at = 2; at < 30; at += 2) putU16(b, at, static_cast<std::uint16_t>(b.size() - 1 - at)); }},
        {"no end marks", [](auto& b) { std::fill(b.begin() + 82 + 32 * 38, b.end(), std::uint8_t{0x01}); }},
        {"row and table indexes beyond the block",
         [](auto& b) { for (std::size_t r = 82; r + 38 <= 82 + 32 * 38; r += 38) std::fill(b.begin() + r + 18, b.begin() + r + 26, std::uint8_t{0xFF}); }},
        {"lists pointing outside", [](auto& b) { std::fill(b.begin() + 82 + 32 * 38, b.end(), std::uint8_t{0xF0}); }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        c.spoil(bad);
        const DungeonData d = ParseExactly(10, bad);
        EXPECT_EQ(d.dungeonType, 10) << c.name;
        // When no end mark comes, rows are read until the bytes run out, so the count cannot
        // exceed the number of rows the whole block could hold.
        EXPECT_LE(d.monsterRowCount, static_cast<std::int32_t>(bad.size() / kMonsterRowSize)) << c.name;
    }
    // Every cut of a well-formed block: lists end where the bytes end.
    const std::vector<std::uint8_t> small = sim::BuildDungeonBlock(sim::SyntheticDungeonSpec(2));
    std::vector<std::uint8_t> allRecords = small;
    allRecords[kDungeonFloorCountOffset] = 255;  // the sections read as floor records
    EXPECT_EQ(ParseExactly(2, allRecords).recordFloors.size(), (small.size() - kDungeonFloorTableOffset) / kDungeonFloorRecordSize);
    // Steps of 3 give even and odd sizes, so cuts also fall inside 2-byte fields. Of all these
    // sizes only 0 loses the type.
    for (std::size_t size = 0; size <= small.size(); size += 3) {
        const DungeonData d = ParseExactly(2, std::span(small).first(size));
        EXPECT_EQ(d.dungeonType, size == 0 ? 0 : 2) << size;
    }
    // Random damage to the largest block.
    std::mt19937 random(1234);
    // The fixed seed makes a failing round repeatable. A round expects nothing of the parsed
    // values; it is there for a crash or a sanitizer report.
    for (int round = 0; round < 30; ++round) {
        std::vector<std::uint8_t> bad = good;
        for (int k = 0; k < 40; ++k) bad[random() % bad.size()] = static_cast<std::uint8_t>(random());
        ParseExactly(10, bad);
    }
}

TEST(DungeonData, PristineFloorRecordLookups) {
    sim::DungeonBlockSpec spec = WithFloors(12, {0, 1, 2, 0});
    spec.floors[2].countPairs = {1, 2, 3, 4, 5, 6, 7, 8};
    spec.floors[2].itemWeightRow = 2;
    spec.floors[2].section3Row = 1;
    // The row counts checked below are the largest index that a record has in each of the bytes 18
    // to 25: 2 in byte 18, 1 in byte 21 and this 4 in byte 25. It counts although record 3 has no
    // floor number.
    spec.floors[3].byte25 = 4;
    const ResourceWithBlock resource(spec);

    const ParsedFloorRecord record = ParseFloorRecordOf(12, 0x0102);  // the low byte: record 2
    EXPECT_EQ(record[ParsedFloorRecord::kFloorNumber], 2);
    EXPECT_EQ(record[ParsedFloorRecord::kItemWeightRow], 2);
    EXPECT_EQ(record[ParsedFloorRecord::kSection3Row], 1);
    // Base, spread, base + spread - 1 of each pair.
    const std::vector<std::int32_t> pairs(record.values.begin() + ParsedFloorRecord::kFirstCountPair,
                                          record.values.begin() + ParsedFloorRecord::kFirstCountPair + 12);
    // The third value of a pair is its highest result: {3, 4} gives 3 + 4 - 1 = 6 and {7, 8} gives
    // 14.
    EXPECT_EQ(pairs, (std::vector<std::int32_t>{1, 2, 2, 3, 4, 6, 5, 6, 10, 7, 8, 14}));
    EXPECT_EQ(ParseFloorRecordOf(12, 4), ParsedFloorRecord{});   // past the records
    EXPECT_EQ(ParseFloorRecordOf(21, 0), ParsedFloorRecord{});   // no block

    GameSnapshot& snapshot = TheGameSnapshot();
    // FloorCountPairs and DungeonParameterBytes take no arguments. They find the type and the
    // floor in the snapshot, so it is set before each group of expectations.
    snapshot.dungeonType = 12;
    snapshot.floorIndex = 2;
    EXPECT_EQ(FloorCountPairs::Read(), (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(DungeonParameterBytes(), DungeonDataOf(12).parameterBytes);
    EXPECT_EQ(DungeonParameterBytes().size(), 30u);
    // By byte 18 .. 25.
    EXPECT_EQ(DungeonTableRowCounts(12), (std::array<std::int32_t, 8>{2, 0, 0, 1, 0, 0, 0, 4}));
    EXPECT_EQ(FloorCountPairs::ReadOwn(), FloorCountPairs::Read());
    // Only a floor index with a record of its own: not one whose low byte has.
    snapshot.floorIndex = 0x0102;
    EXPECT_EQ(FloorCountPairs::ReadOwn(), std::nullopt);
    // Record 0 exists but has no floor number, so it is not a floor of its own.
    snapshot.floorIndex = 0;
    EXPECT_EQ(FloorCountPairs::ReadOwn(), std::nullopt);
    // There is no record 9. Read answers with zeros, which a real record could hold too, so
    // ReadOwn's nullopt is the way to tell a missing floor.
    snapshot.floorIndex = 9;
    EXPECT_EQ(FloorCountPairs::Read(), (std::array<std::uint8_t, 8>{}));
    EXPECT_EQ(FloorCountPairs::ReadOwn(), std::nullopt);
    snapshot.dungeonType = 1;
    EXPECT_TRUE(DungeonParameterBytes().empty());
}

// Each offset is 1000 plus its section number, so a result names the section that follows. The
// order in the bytes is not numeric: 11, 12, 13, 10 in one place and 14, 9 in another. A section's
// length is the distance to the next offset, so plain number order would give wrong lengths. A
// section past 14 gets 0.
TEST(DungeonData, NextSectionOffsetAndEndMarks) {
    std::array<std::int32_t, 15> offsets{};
    for (int s = 0; s < 15; ++s) offsets[static_cast<std::size_t>(s)] = 1000 + s;
    EXPECT_EQ(NextSectionOffset(offsets, 11), 1012);
    EXPECT_EQ(NextSectionOffset(offsets, 12), 1013);
    EXPECT_EQ(NextSectionOffset(offsets, 13), 1010);
    EXPECT_EQ(NextSectionOffset(offsets, 0), 1001);
    EXPECT_EQ(NextSectionOffset(offsets, 14), 1009);
    EXPECT_EQ(NextSectionOffset(offsets, 15), 0);
    EXPECT_TRUE(IsEndMark(0xFF, 0xFF));
    // One 0xFF alone can be an ordinary value; only two in a row end a list.
    EXPECT_FALSE(IsEndMark(0xFF, 0xFE));
}

}  // namespace
