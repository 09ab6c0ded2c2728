/*
 * Turns a block description into bytes in one forward pass: each section is appended to a growing
 * buffer and its start is noted in the layout. Offsets that point ahead are first written as zero
 * and filled in once the target's position is known, the header's section offsets last of all. The
 * content is then checked against the block's size and padded up to it. OneItemListPerPopType only
 * rewrites a spec, so it has to run before the build.
 */
#include "support/dungeon_block_builder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/util/bytes.h"
#include "game/data/dungeon_block_format.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace sim {

namespace {

constexpr std::uint16_t kBlockMark = 200;
// Follows the lists and row runs that have no stored count.
constexpr std::uint16_t kEndMark = 0xFFFF;

// Little-endian buffer whose positions are offsets from the block's start. Slot reserves a u16 and
// returns its position; Link later stores the distance from that slot to the target, so a slot at
// 100 linked to 340 holds 240.
class BlockWriter {
public:
    std::uint32_t Here() const { return static_cast<std::uint32_t>(bytes_.size()); }
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) { AppendU16LE(bytes_, value); }
    void EndMark() { U16(kEndMark); }
    // Room for a u16 filled in later.
    std::uint32_t Slot() {
        const std::uint32_t at = Here();
        U16(0);
        return at;
    }
    // The self-relative u16 at `at` leads to `target`.
    void Link(std::uint32_t at, std::uint32_t target) { PutU16(at, target - at); }
    void PutU16(std::uint32_t at, std::uint32_t value) {
        // A target that lies before its slot wraps to a huge unsigned distance, so this rejects
        // backward links too.
        if (value > 0xFFFF) throw std::invalid_argument("sim::BuildDungeonBlock: offset beyond a u16");
        bytes_[at] = static_cast<std::uint8_t>(value);
        bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    void PutU8(std::uint32_t at, std::uint8_t value) { bytes_[at] = value; }
    void Zeros(std::uint32_t count) { bytes_.resize(bytes_.size() + count, 0); }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Rows a table needs so that the index of each floor falls inside it: the largest index plus one,
// or the number of given rows if that is greater. Floor indexes 0 and 3 with two given rows make
// 4; no floors and no rows still make 1.
std::uint32_t RowCountOf(const DungeonBlockSpec& spec, std::uint8_t DungeonFloorSpec::* index,
                         std::size_t given) {
    std::uint32_t largest = 0;
    for (const DungeonFloorSpec& floor : spec.floors) largest = std::max<std::uint32_t>(largest, floor.*index);
    return std::max<std::uint32_t>(largest + 1, static_cast<std::uint32_t>(given));
}

// Writes `count` offsets and then the rows of `width` bytes. Unlike the linked slots, these
// offsets count from the table's start: three rows of 18 bytes get 6, 24 and 42.
void WriteRows(BlockWriter& out, const std::vector<std::vector<std::uint16_t>>& rows, std::uint32_t count,
               std::uint32_t width) {
    for (std::uint32_t i = 0; i < count; ++i) out.U16(static_cast<std::uint16_t>(2 * count + i * width));
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t k = 0; k < width / 2; ++k) {
            const bool given = i < rows.size() && k < rows[i].size();
            out.U16(given ? rows[i][k] : 0);
        }
    }
}

// Writes the table offsets, then one slot per category for each table, then the pool's lists.
// Several tables may name the same list, so slots are gathered per list and all linked to its
// single copy. A list that no table names is written all the same.
void WritePopTables(BlockWriter& out, const PopTablesSpec& spec, int categories) {
    std::vector<std::uint32_t> tableSlots;
    for (std::size_t q = 0; q < spec.tables.size(); ++q) tableSlots.push_back(out.Slot());
    std::vector<std::vector<std::uint32_t>> listSlots(spec.lists.size());
    for (std::size_t q = 0; q < spec.tables.size(); ++q) {
        if (spec.tables[q].size() != static_cast<std::size_t>(categories)) {
            throw std::invalid_argument("sim::BuildDungeonBlock: a pop table of the wrong length");
        }
        out.Link(tableSlots[q], out.Here());
        for (const int list : spec.tables[q]) {
            if (list < 0 || static_cast<std::size_t>(list) >= spec.lists.size()) {
                throw std::invalid_argument("sim::BuildDungeonBlock: a pop table names a list not in its pool");
            }
            listSlots[static_cast<std::size_t>(list)].push_back(out.Slot());
        }
    }
    for (std::size_t list = 0; list < spec.lists.size(); ++list) {
        for (const std::uint32_t slot : listSlots[list]) out.Link(slot, out.Here());
        for (const PopEntrySpec& entry : spec.lists[list]) {
            out.U16(entry.weight);
            out.U16(entry.kind);
        }
        out.EndMark();
    }
}

}  // namespace

std::vector<std::uint8_t> BuildDungeonBlock(const DungeonBlockSpec& spec, DungeonBlockLayout* layout) {
    BlockWriter out;
    DungeonBlockLayout where;
    // Has to be called right before a section's first byte, as the header links at the end use the
    // position noted here.
    const auto begin = [&](DungeonSection section) { where.sections[section] = out.Here(); };

    // Header and floor table.
    out.U16(kBlockMark);
    // The section offsets in this gap stay zero until the end, when the positions are known.
    out.Zeros(kDungeonHeaderBytesOffset - 2);
    // Each header byte takes up a u16, with a zero high byte.
    for (const std::uint8_t value : spec.headerBytes) out.U16(value);
    for (const std::uint8_t value : spec.parameters) out.U8(value);
    if (spec.floors.size() > 0xFF) throw std::invalid_argument("sim::BuildDungeonBlock: more than 255 floor records");
    out.U8(static_cast<std::uint8_t>(spec.floors.size()));
    out.U8(0);
    for (const DungeonFloorSpec& floor : spec.floors) {
        const std::uint32_t record = out.Here();
        out.Zeros(kDungeonFloorRecordSize);
        out.PutU16(record, floor.floorKind);
        out.PutU16(record + kFloorRecordFloorNumberOffset, floor.floorNumber);
        for (std::uint32_t k = 0; k < kFloorRecordCountPairsSize; ++k) {
            out.PutU8(record + kFloorRecordCountPairsOffset + k, floor.countPairs[k]);
        }
        // In record order, bytes 18 to 25; the section 4 row comes before the section 3 row.
        const std::uint8_t indexes[] = {floor.itemWeightRow, floor.itemTable,   floor.section4Row, floor.section3Row,
                                        floor.section5Row,   floor.shopTable,   floor.section7Row, floor.byte25};
        for (std::uint32_t k = 0; k < std::size(indexes); ++k) out.PutU8(record + 18 + k, indexes[k]);
    }

    // Row tables.
    const struct {
        DungeonSection section;
        const std::vector<std::vector<std::uint16_t>>* rows;
        std::uint8_t DungeonFloorSpec::* index;
    } rowTables[] = {
        {kItemWeightSection, &spec.itemWeightRows, &DungeonFloorSpec::itemWeightRow},
        {kSection3, &spec.section3Rows, &DungeonFloorSpec::section3Row},
        {kSection4, &spec.section4Rows, &DungeonFloorSpec::section4Row},
        {kSection5, &spec.section5Rows, &DungeonFloorSpec::section5Row},
        {kSection7, &spec.section7Rows, &DungeonFloorSpec::section7Row},
    };
    for (const auto& table : rowTables) {
        const auto format = std::find_if(kDungeonRowTables.begin(), kDungeonRowTables.end(),
                                         [&](const DungeonRowTable& t) { return t.section == table.section; });
        begin(table.section);
        WriteRows(out, *table.rows, RowCountOf(spec, table.index, table.rows->size()), format->width);
    }

    // House lists: an offset to a table of eight offsets, then the lists.
    begin(kHouseListSection);
    const std::uint32_t houseTableSlot = out.Slot();
    out.Link(houseTableSlot, out.Here());
    std::array<std::uint32_t, kHouseListCount> houseSlots{};
    for (std::uint32_t& slot : houseSlots) slot = out.Slot();
    for (std::size_t j = 0; j < houseSlots.size(); ++j) {
        out.Link(houseSlots[j], out.Here());
        for (const HouseEntrySpec& entry : spec.houseLists[j]) {
            out.U16(entry.weight);
            out.U8(entry.kind);
            out.U8(entry.level);
        }
        out.EndMark();
    }

    // Section 9: a one-entry offset table and its list; section 14 starts
    // right after the list's end mark.
    begin(kMapVariantSection);
    const std::uint32_t listSlot9 = out.Slot();
    out.Link(listSlot9, out.Here());
    for (const MapVariantSpec& entry : spec.section9) {
        out.U16(entry.weight);
        out.U8(entry.value);
        out.U8(11);
    }
    out.EndMark();
    begin(kSection14);
    // With nothing given, the section still gets one slot that leads to an empty list.
    const std::vector<std::vector<Section14EntrySpec>> noLists(1);
    const auto& lists14 = spec.section14.empty() ? noLists : spec.section14;
    std::vector<std::uint32_t> slots14;
    for (std::size_t k = 0; k < lists14.size(); ++k) slots14.push_back(out.Slot());
    for (std::size_t k = 0; k < lists14.size(); ++k) {
        out.Link(slots14[k], out.Here());
        for (const Section14EntrySpec& entry : lists14[k]) {
            out.U16(entry.weight);
            out.U16(entry.variant);
            out.Zeros(kSection14EntrySize - 4);
        }
        out.EndMark();
    }

    begin(kItemTableSection);
    WritePopTables(out, spec.items, kItemCategoryCount);
    begin(kShopTableSection);
    WritePopTables(out, spec.shops, kShopCategoryCount);

    // Monster and house rows: {u8, u8, u16, u8, u8}.
    const auto sixByteRow = [&](std::uint8_t first, std::uint8_t count, std::uint16_t weight, std::uint8_t kind,
                                std::uint8_t last) {
        out.U8(first);
        out.U8(count);
        out.U16(weight);
        out.U8(kind);
        out.U8(last);
    };
    begin(kMonsterRowSection);
    for (const MonsterRowSpec& row : spec.monsters) sixByteRow(row.firstIndex, row.count, row.weight, row.kind, row.level);
    out.EndMark();
    begin(kTrapRowSection);
    for (const TrapRowSpec& row : spec.traps) {
        for (const std::uint8_t value : {row.firstIndex, row.count, row.weight, row.kind}) out.U8(value);
    }
    out.EndMark();
    begin(kHouseRowSection);
    for (const HouseRowSpec& row : spec.houses) sixByteRow(row.firstFloor, row.count, row.weight, row.kind, row.extra);
    out.EndMark();
    // Section 10 gets no content of its own: it starts where the filler begins.
    begin(kSection10);
    where.contentEnd = out.Here();

    // Field k sits at byte 2 + 2k, behind the mark, and holds the distance from itself: field 3 is
    // at byte 8, so a section at 500 is stored as 492.
    for (std::size_t field = 0; field < kDungeonHeaderFieldSections.size(); ++field) {
        const auto position = static_cast<std::uint32_t>(2 + 2 * field);
        out.Link(position, where.sections[kDungeonHeaderFieldSections[field]]);
    }
    if (where.contentEnd > spec.size) throw std::invalid_argument("sim::BuildDungeonBlock: content larger than the block");
    std::vector<std::uint8_t>& bytes = out.Bytes();
    for (std::uint32_t k = where.contentEnd; k < spec.size; ++k) bytes.push_back(SyntheticDungeonByte(spec.type, k));
    // Set only after the checks have passed, so a throw leaves the caller's layout as it was.
    if (layout != nullptr) *layout = where;
    // `bytes` is a reference, so without the move the whole block would be copied.
    return std::move(bytes);
}

// The number of tables stays as it was, so a spec without tables gets lists that nothing names.
// Kinds tell where an entry came from: pop type 3, row 2 gives 1 + 2 + 600 = 603. They stay
// distinct across pop types as long as a list has at most 200 rows.
void OneItemListPerPopType(DungeonBlockSpec& spec, int rows, int normalShopRows) {
    constexpr int kPopTypes = 28;
    constexpr int kNormalShop = 15;
    spec.items.lists.clear();
    spec.shops.lists.clear();
    std::vector<int> itemLists;
    std::vector<int> shopLists;
    for (int popType = 0; popType < kPopTypes; ++popType) {
        const bool shop = popType >= kNormalShop;
        std::vector<PopEntrySpec> list;
        for (int k = 0; k < (popType == kNormalShop ? normalShopRows : rows); ++k) {
            list.push_back({1, static_cast<std::uint16_t>(1 + k + popType * 200)});
        }
        // Indexes start at 0 in each pool, so pop type 15 becomes shop list 0 and pop type 27 shop
        // list 12.
        auto& lists = shop ? spec.shops.lists : spec.items.lists;
        (shop ? shopLists : itemLists).push_back(static_cast<int>(lists.size()));
        lists.push_back(std::move(list));
    }
    spec.items.tables.assign(spec.items.tables.size(), itemLists);
    spec.shops.tables.assign(spec.shops.tables.size(), shopLists);
}

}  // namespace sim
