#pragma once

// The parsed form of a dungeon block (a dungeon's floor records and pop
// tables), the cache of the pristine blocks' parses, the current dungeon's
// block read from the game, and the game addresses of its sections.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <boost/container/flat_map.hpp>

#include "game/memory/game_address.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_block.h"

namespace game {

template <typename Key, typename Value>
using DungeonMap = boost::container::flat_map<Key, Value>;

// The values of one floor record, as the program reads them.
struct ParsedFloorRecord {
    enum Value : int {
        kFloorKind,    // u16 at 0
        kWord2,        // u16 at 2
        kFloorNumber,  // u16 at 4; 0 for a record that is not a numbered floor
        kWord6,        // u16 at 6
        kWord27,       // u16 at 27
        kWord32,       // u16 at 32
        // The four count pairs of bytes 10-17: base, spread, base + spread - 1.
        kFirstCountPair,
        kSection3Row = kFirstCountPair + 12,  // byte 21
        kSection4Row,                         // byte 20
        kItemWeightRow,                       // byte 18
        kItemTable,                           // byte 19
        kSection5Row,                         // byte 22
        kShopTable,                           // byte 23
        kSection7Row,                         // byte 24
        kByte25,
        kByte26,
        kByte28,
        kByte30,
        kByte31,
        kByte29,
        kWord34,  // u16 at 34
        kByte33,
        kValueCount,
    };
    static_assert(kValueCount == 33);

    std::array<std::int32_t, kValueCount> values{};

    std::int32_t operator[](Value value) const { return values[value]; }
    friend bool operator==(const ParsedFloorRecord&, const ParsedFloorRecord&) = default;
};

struct DungeonFloorRecord {
    // `record` holds the record's 38 bytes.
    static ParsedFloorRecord Parse(std::span<const std::uint8_t, kDungeonFloorRecordSize> record);
};

// The common row of every pop list.
struct DungeonPopRow {
    // Of the source entry, from the start of its section.
    std::uint32_t entryOffset = 0;
    std::uint16_t weight = 0;
    // Item kind, monster kind, trap kind, or a house row's kind byte.
    std::uint16_t id = 0;
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;
    // Monster rows and house lists; a house row's extra byte; 0 otherwise.
    std::uint16_t level = 0;
    std::uint16_t zero = 0;

    friend bool operator==(const DungeonPopRow&, const DungeonPopRow&) = default;
};
static_assert(sizeof(DungeonPopRow) == 16);

// One entry of an item or shop list.
struct DungeonListEntry {
    // From the start of the list's section.
    std::int32_t entryOffset = 0;
    std::uint16_t weight = 0;
    std::uint16_t kind = 0;

    friend bool operator==(const DungeonListEntry&, const DungeonListEntry&) = default;
};

// One item list of the block as a write-out target: its offset from its
// section's start and the number of rows the block holds there.
struct ItemTableSlot {
    std::uint32_t offset = 0;
    std::int32_t rowCount = 0;

    friend bool operator==(const ItemTableSlot&, const ItemTableSlot&) = default;
};

// The rows of one row table: row index -> its u16 values.
struct DungeonRows {
    std::uint32_t valuesPerRow = 0;
    std::vector<std::uint16_t> values;

    std::uint32_t RowCount() const { return valuesPerRow == 0 ? 0 : static_cast<std::uint32_t>(values.size() / valuesPerRow); }
    // Empty for a row that was not read.
    std::span<const std::uint16_t> Row(std::uint32_t index) const {
        if (index >= RowCount()) return {};
        return std::span<const std::uint16_t>(values).subspan(index * valuesPerRow, valuesPerRow);
    }
    friend bool operator==(const DungeonRows&, const DungeonRows&) = default;
};

struct DungeonData {
    DungeonData() = default;
    // Parses `block`; an empty block gives the empty value (type 0). Every
    // offset the block holds is checked against its bytes: nothing is read
    // past them, and a list without its end mark ends at the block's end.
    DungeonData(std::int32_t type, std::span<const std::uint8_t> block);
    // The same into this value, reusing its storage.
    void Parse(std::int32_t type, std::span<const std::uint8_t> block);

    // 0 means empty: no block was parsed.
    std::int32_t dungeonType = 0;
    // The largest floor number of all floor records.
    std::int32_t lastFloor = 0;
    // Block byte 80.
    std::int32_t floorRecordCount = 0;
    // The largest values of the floor records' bytes 21, 20, 18, 19, 22, 23,
    // 24 and 25 (every record, numbered or not).
    std::array<std::int32_t, 8> largestIndexes{};
    // From the block's start, by section number (section 0 is 0).
    std::array<std::int32_t, kDungeonSectionCount> sectionOffsets{};
    // Block bytes 50-79.
    std::vector<std::uint8_t> parameterBytes;
    // Low bytes of the u16 values at block bytes 36, 38, ..., 48.
    std::vector<std::uint8_t> headerBytes;
    // Floor number -> its record, for the numbered records (a later record
    // with the same number replaces an earlier one).
    DungeonMap<std::int32_t, ParsedFloorRecord> floorMap;
    // Sorted distinct values of the numbered records' bytes 19, 23, 24, 25.
    std::vector<std::int32_t> itemTableIndexes;
    std::vector<std::int32_t> shopTableIndexes;
    std::vector<std::int32_t> byte24Indexes;
    std::vector<std::int32_t> byte25Indexes;
    // Pop type (0-27) -> (table index -> offset of the category's list from
    // the start of its section).
    std::array<DungeonMap<std::int32_t, std::int32_t>, kPopTypeCount> listOffsets;
    // (section, offset of the list from the section's start) -> its entries.
    DungeonMap<std::pair<std::int32_t, std::int32_t>, std::vector<DungeonListEntry>> itemLists;
    // Pop type (0-27) -> its runs of equal weight over the floors.
    std::array<std::vector<DungeonPopRow>, kPopTypeCount> itemRuns;
    std::vector<DungeonPopRow> monsterRows;
    std::vector<DungeonPopRow> houseRows;
    std::vector<DungeonPopRow> trapRows;
    // House list number (0-8; 0 stays empty) -> its entries.
    std::array<std::vector<DungeonPopRow>, kHouseListCount + 1> houseLists;
    // The first and second section-9 lists; entry offsets from section 9's start.
    std::vector<DungeonPopRow> section9First;
    std::vector<DungeonPopRow> section9Second;
    // Rows read, skipped rows included.
    std::int32_t monsterRowCount = 0;
    std::int32_t trapRowCount = 0;
    // Row maps, in the order of kDungeonRowTables: sections 3, 4, 1, 5, 7.
    std::array<DungeonRows, kDungeonRowTables.size()> rowMaps;
    // Record index -> floor number, for every record (0 for a record that is
    // not a numbered floor).
    DungeonMap<std::int32_t, std::int32_t> recordFloors;

    // The floor number of record `recordIndex`; for an unnumbered record the
    // number of the nearest numbered one (at equal distance the lower record
    // is looked at last and wins, even with 0); with none near, 0 below the
    // last floor, else the last floor.
    std::uint16_t NearestFloorValue(std::uint16_t recordIndex) const;

    // The runs of pop type `popType` over the floors 1 .. last floor, from
    // the lists of `tableIndexes` (item tables for pop types 0-14, shop
    // tables for 15-27). A floor without a record counts as holding no kind.
    std::vector<DungeonPopRow> BuildItemPopRuns(int popType, std::span<const std::int32_t> tableIndexes) const;

    // The lists of pop type `popType` in the floor sets (0-14) or the shop
    // sets (15-27), one slot per offset (a list shared by several sets once),
    // by offset; a set without a list of the type gives offset 0. Fills
    // `slots`, cleared first (callers on the tick keep it between calls).
    void ItemTableSlots(int popType, std::vector<ItemTableSlot>& slots) const;

private:
    // Working storage of the run building, shared by the pop types of a parse.
    struct PopRunScratch {
        // Lists are named by their place in itemLists.
        static constexpr std::size_t kNoList = static_cast<std::size_t>(-1);
        struct Change {
            std::int32_t floor;
            std::size_t list;
        };
        std::vector<std::size_t> lists;
        std::vector<std::uint16_t> kinds;
        std::vector<Change> changes;
        std::vector<DungeonListEntry> found;
        // Each list sorted by kind, its first entry of each kind; made on first use.
        std::vector<std::vector<DungeonListEntry>> byKind;
        std::vector<bool> byKindReady;
    };
    const std::vector<DungeonListEntry>& ListByKind(std::size_t list, PopRunScratch& scratch) const;
    DungeonMap<std::int32_t, std::int32_t>::const_iterator FindRecordFloor(std::int32_t recordIndex) const;
    void BuildItemPopRunsInto(int popType, std::span<const std::int32_t> tableIndexes, PopRunScratch& scratch,
                              std::vector<DungeonPopRow>& runs) const;
};

// The cached parse of the pristine block of a type, from the program's data
// resource; the empty value for a type without a block or without a resource.
// Parsed on first use; the cache starts over when the resource is replaced.
const DungeonData& DungeonDataOf(std::int32_t type);

// The parse of the game's current block of `type` into `out`. The block is
// read from the game again only when the type, the floor index or the turns
// on this floor have changed since the last read; a failed read keeps the
// last parse (of this type; else the pristine one is given). Without a
// block address: the pristine parse.
void CurrentDungeonData(DungeonData& out, std::int32_t type);

// The deepest floor of a type: 9999 for type 23, 50 for type 5, otherwise
// the last floor of its cached data (0 when that is empty).
int LastFloorOf(std::int32_t type);
// The same by records: 9999 for type 23, 50 for type 5, otherwise the number
// of floor records - 2.
int RecordLastFloorOf(std::int32_t type);

// The largest row and table indexes of the type's cached data, by floor
// record byte: entry k belongs to byte 18 + k.
std::array<std::int32_t, 8> DungeonTableRowCounts(std::int32_t type);
// The thirty parameter bytes of the current dungeon type's cached data;
// empty when that is empty.
std::vector<std::uint8_t> DungeonParameterBytes();
// The pristine record of `type` whose index is the low byte of
// `floorIndex`; all zero for a type without a block or an index past its
// records.
ParsedFloorRecord ParseFloorRecordOf(std::uint8_t type, std::uint16_t floorIndex);
// The same; nothing for a type without a block or an index past its records.
std::optional<ParsedFloorRecord> FindFloorRecordOf(std::uint8_t type, std::uint16_t floorIndex);

struct FloorCountPairs {
    // Bytes 10-17 of the pristine record of the current floor (the low byte
    // of the floor index) of the current dungeon type; all zero where
    // ParseFloorRecordOf gives zero.
    static std::array<std::uint8_t, kFloorRecordCountPairsSize> Read();
    // The same of the pristine record `floorIndex` (its low byte) of `type`.
    static std::array<std::uint8_t, kFloorRecordCountPairsSize> Read(std::uint8_t type, std::uint16_t floorIndex);
    // Read() where the floor index has a pristine record of its own: floors
    // 1 to the dungeon's last (at most 255) of a type with a floor table;
    // none elsewhere, so that the game's pairs stay.
    static std::optional<std::array<std::uint8_t, kFloorRecordCountPairsSize>> ReadOwn();
    // The eight values widened to u16, in one write of 16 bytes at dungeon
    // state +350.
    static void Write(const std::array<std::uint8_t, kFloorRecordCountPairsSize>& pairs);
};

struct MonsterKindLevel {
    std::uint16_t kind = 0;
    std::uint16_t level = 0;
};
struct FloorRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    constexpr bool Holds(std::uint16_t floor) const { return first <= floor && floor <= last; }
    friend bool operator==(const FloorRange&, const FloorRange&) = default;
};
// The floors on which `monster` is listed in the monster rows of the type,
// merged: sorted by first floor, a range that starts at most one floor after
// the previous one's end extends it.
std::vector<FloorRange> MonsterFloorRangesOf(std::int32_t type, DataSource source, MonsterKindLevel monster);

// The offset of the section that the program takes to follow `section`
// (true for sections 11, 12 and 13); 0 for section 15 and above.
std::int32_t NextSectionOffset(const std::array<std::int32_t, kDungeonSectionCount>& sectionOffsets, int section);

// Game addresses of the 15 sections of the current dungeon block, by section
// number; entry 0 is the block itself, 0 while none is known.
using DungeonSections = std::array<GameAddress, kDungeonSectionCount>;

// Entry 0 = `address`; every header field of bytes 2-28 gives its section the
// address + the field's position + its value. `header` holds at least the
// first 30 bytes of the block.
void ReadDungeonSectionTable(DungeonSections& sections, std::span<const std::uint8_t> header, GameAddress address);

}  // namespace game
