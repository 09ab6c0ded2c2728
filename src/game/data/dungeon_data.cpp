/*
 * Turns the raw bytes of a dungeon block into a DungeonData value and answers floor lookups on it.
 * Parse works in a fixed order: the header gives the section offsets, the floor records give floor
 * numbers and table indexes, and these decide which lists and rows are read. Monster and trap rows
 * need the record floors already filled, because NearestFloorValue turns their record indexes into
 * floor numbers. The item runs come last, since they combine floorMap, listOffsets and itemLists,
 * and they share one scratch that names lists by their place in itemLists. Block reads go through
 * CheckedBlock, so a truncated block gives shorter lists.
 */
#include "game/data/dungeon_data.h"

#include <algorithm>
#include <optional>

#include "game/util/bytes.h"
#include "game/data/dungeon_block_table.h"

namespace game {

namespace {

// Rows whose first floor lies above this are counted, not listed.
constexpr std::int32_t kDeepestListedFloor = 99;

// The floor record bytes whose largest values DungeonData keeps, in its order.
constexpr std::array<std::uint32_t, 8> kLargestIndexBytes = {21, 20, 18, 19, 22, 23, 24, 25};

// Byte 18, for example, gives slot 2. An unlisted byte gives 8, one past the last slot, and Parse
// indexes largestIndexes with the result directly, so a record byte used in kDungeonRowTables has
// to be listed above.
constexpr std::size_t LargestIndexSlotOf(std::uint32_t recordByte) {
    for (std::size_t slot = 0; slot < kLargestIndexBytes.size(); ++slot) {
        if (kLargestIndexBytes[slot] == recordByte) return slot;
    }
    return kLargestIndexBytes.size();
}

// The block's bytes with every read checked against them. Positions are
// 64-bit so that offsets the block holds cannot wrap.
class CheckedBlock {
public:
    // Keeps only a view, so the block's bytes must outlive this object.
    explicit CheckedBlock(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The sum is made in 64 bits and compared signed, so a negative position or a large offset
    // fails the test instead of wrapping to a small index.
    bool Has(std::int64_t at, std::int64_t count) const {
        return at >= 0 && count >= 0 && at + count <= static_cast<std::int64_t>(bytes_.size());
    }
    // Callers check with Has first.
    std::uint8_t U8(std::int64_t at) const { return bytes_[static_cast<std::size_t>(at)]; }
    std::uint16_t U16(std::int64_t at) const { return ReadU16At(bytes_.data(), static_cast<int>(at)); }
    // With fewer than two bytes left this is false, so callers still need their own Has check to
    // stop at the block's end.
    bool EndMarkAt(std::int64_t at) const { return Has(at, 2) && IsEndMark(U8(at), U8(at + 1)); }
    // Where the self-relative u16 at `at` leads; nothing when the field or
    // its target lies outside the block.
    std::optional<std::int64_t> Follow(std::int64_t at) const {
        if (!Has(at, 2)) return std::nullopt;
        // The value counts from the field itself, not from the section: a field at 100 holding 24
        // leads to 124. Being unsigned, it can only lead forward.
        const std::int64_t target = at + U16(at);
        if (!Has(target, 1)) return std::nullopt;
        return target;
    }

    // Calls `each(position)` for the entries of `entrySize` bytes from
    // `start` while they start below `limit`, up to `mostEntries`; stops at
    // the end mark and where an entry would reach past the block.
    template <typename Each>
    void ForEachEntry(std::int64_t start, std::int64_t limit, std::uint32_t entrySize, std::size_t mostEntries,
                      Each&& each) const {
        std::size_t count = 0;
        // Only an entry's start is held against `limit`, so the last one may extend beyond it. A
        // limit at or below `start` gives no entries.
        for (std::int64_t at = start; at < limit && count < mostEntries; at += entrySize, ++count) {
            // The size check comes first because `each` reads its fields without checking them
            // again.
            if (!Has(at, entrySize) || EndMarkAt(at)) return;
            each(at);
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// The largest std::size_t, for lists that are bounded by their limit, end mark or block end rather
// than by a count.
constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

template <typename T>
void SortDistinct(std::vector<T>& values) {
    // std::unique drops only neighbouring duplicates, so the values must be sorted first.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

// The fixed-size span guarantees the record's full length, so the reads here need no bounds
// checks.
ParsedFloorRecord DungeonFloorRecord::Parse(std::span<const std::uint8_t, kDungeonFloorRecordSize> record) {
    const std::uint8_t* r = record.data();
    ParsedFloorRecord parsed;
    auto& v = parsed.values;
    v[ParsedFloorRecord::kFloorKind] = ReadU16At(r, 0);
    v[ParsedFloorRecord::kWord2] = ReadU16At(r, 2);
    v[ParsedFloorRecord::kFloorNumber] = ReadU16At(r, kFloorRecordFloorNumberOffset);
    v[ParsedFloorRecord::kWord6] = ReadU16At(r, 6);
    v[ParsedFloorRecord::kWord27] = ReadU16At(r, 27);
    v[ParsedFloorRecord::kWord32] = ReadU16At(r, 32);
    // Each pair fills three consecutive values. Base 3 and spread 4 give 3, 4 and the upper end 6;
    // base 0 and spread 0 give -1 there, which the signed 32-bit value can hold.
    for (int pair = 0; pair < 4; ++pair) {
        const std::int32_t base = r[kFloorRecordCountPairsOffset + 2 * pair];
        const std::int32_t spread = r[kFloorRecordCountPairsOffset + 2 * pair + 1];
        v[ParsedFloorRecord::kFirstCountPair + 3 * pair] = base;
        v[ParsedFloorRecord::kFirstCountPair + 3 * pair + 1] = spread;
        v[ParsedFloorRecord::kFirstCountPair + 3 * pair + 2] = base + spread - 1;
    }
    // The Value order differs from the byte order in the record, so each value is paired with its
    // byte explicitly.
    constexpr std::array<std::pair<ParsedFloorRecord::Value, int>, 13> kBytes = {{
        {ParsedFloorRecord::kSection3Row, 21},
        {ParsedFloorRecord::kSection4Row, 20},
        {ParsedFloorRecord::kItemWeightRow, 18},
        {ParsedFloorRecord::kItemTable, static_cast<int>(kFloorRecordItemTableByte)},
        {ParsedFloorRecord::kSection5Row, 22},
        {ParsedFloorRecord::kShopTable, static_cast<int>(kFloorRecordShopTableByte)},
        {ParsedFloorRecord::kSection7Row, 24},
        {ParsedFloorRecord::kByte25, 25},
        {ParsedFloorRecord::kByte26, 26},
        {ParsedFloorRecord::kByte28, 28},
        {ParsedFloorRecord::kByte30, 30},
        {ParsedFloorRecord::kByte31, 31},
        {ParsedFloorRecord::kByte29, 29},
    }};
    for (const auto& [value, byte] : kBytes) v[value] = r[byte];
    v[ParsedFloorRecord::kWord34] = ReadU16At(r, 34);
    v[ParsedFloorRecord::kByte33] = r[33];
    return parsed;
}

DungeonData::DungeonData(std::int32_t type, std::span<const std::uint8_t> block) { Parse(type, block); }

// Steps 1 to 11 depend on each other's results and must keep their order. The clearing has to
// cover each member, since an early return or an unreadable section leaves members untouched and
// they would otherwise show the previous block's data.
void DungeonData::Parse(std::int32_t type, std::span<const std::uint8_t> block) {
    // Back to the empty value, keeping the storage.
    dungeonType = lastFloor = floorRecordCount = 0;
    monsterRowCount = trapRowCount = 0;
    largestIndexes.fill(0);
    sectionOffsets.fill(0);
    for (auto* list : {&parameterBytes, &headerBytes}) list->clear();
    for (auto* list : {&itemTableIndexes, &shopTableIndexes, &byte24Indexes, &byte25Indexes}) list->clear();
    for (auto* rows : {&monsterRows, &houseRows, &trapRows, &section9First, &section9Second}) rows->clear();
    for (auto& offsets : listOffsets) offsets.clear();
    for (auto& runs : itemRuns) runs.clear();
    for (auto& list : houseLists) list.clear();
    for (auto& rows : rowMaps) rows.values.clear();
    floorMap.clear();
    itemLists.clear();
    recordFloors.clear();
    if (block.empty()) return;

    const CheckedBlock b(block);
    // 1. Header.
    dungeonType = type;
    // The header fields start at byte 2 and are self-relative: the second field, at position 4,
    // holding 90 gives its section the offset 94. A field outside the block leaves its section at
    // 0.
    for (std::size_t field = 0; field < kDungeonHeaderFieldSections.size(); ++field) {
        const std::int64_t position = 2 + 2 * static_cast<std::int64_t>(field);
        if (b.Has(position, 2)) sectionOffsets[kDungeonHeaderFieldSections[field]] = static_cast<std::int32_t>(position + b.U16(position));
    }
    for (std::uint32_t k = 0; k < kDungeonHeaderByteCount; ++k) {
        // The step of 2 takes only the low byte of each u16.
        const std::int64_t at = kDungeonHeaderBytesOffset + 2 * k;
        if (b.Has(at, 1)) headerBytes.push_back(b.U8(at));
    }
    for (std::uint32_t k = 0; k < kDungeonParameterCount; ++k) {
        if (b.Has(kDungeonParameterOffset + k, 1)) parameterBytes.push_back(b.U8(kDungeonParameterOffset + k));
    }
    // A block that ends before its floor count keeps its type and the header values read so far,
    // but has no records, lists or runs.
    if (!b.Has(kDungeonFloorCountOffset, 1)) return;
    floorRecordCount = b.U8(kDungeonFloorCountOffset);

    // 2. Floor records; records that would reach past the block are not read.
    recordFloors.reserve(static_cast<std::size_t>(floorRecordCount));
    floorMap.reserve(static_cast<std::size_t>(floorRecordCount));
    for (std::int32_t k = 0; k < floorRecordCount; ++k) {
        const std::int64_t at = kDungeonFloorTableOffset + kDungeonFloorRecordSize * static_cast<std::int64_t>(k);
        // Stopping at the first record that does not fit keeps the record indexes gapless, which
        // the fast path of FindRecordFloor uses. floorRecordCount keeps the block's own number
        // even then.
        if (!b.Has(at, kDungeonFloorRecordSize)) break;
        const auto bytes = block.subspan(static_cast<std::size_t>(at)).first<kDungeonFloorRecordSize>();
        const ParsedFloorRecord record = DungeonFloorRecord::Parse(bytes);
        const std::int32_t floor = record[ParsedFloorRecord::kFloorNumber];
        // Indexes rise, so the hint at the end makes each insertion a plain append.
        recordFloors.emplace_hint(recordFloors.end(), k, floor);
        // This runs before unnumbered records are skipped, because step 9 derives the number of
        // rows in each row table from the largest index in any record.
        for (std::size_t slot = 0; slot < kLargestIndexBytes.size(); ++slot) {
            largestIndexes[slot] = std::max<std::int32_t>(largestIndexes[slot], bytes[kLargestIndexBytes[slot]]);
        }
        if (floor == 0) continue;
        // When a later record replaces one with the same number, the table indexes of the replaced
        // record still stay in the four lists below.
        floorMap.insert_or_assign(floor, record);
        lastFloor = std::max(lastFloor, floor);
        itemTableIndexes.push_back(record[ParsedFloorRecord::kItemTable]);
        shopTableIndexes.push_back(record[ParsedFloorRecord::kShopTable]);
        byte24Indexes.push_back(record[ParsedFloorRecord::kSection7Row]);
        byte25Indexes.push_back(record[ParsedFloorRecord::kByte25]);
    }
    // Floors often name the same table; without this step readTables would follow it once per
    // floor.
    for (auto* list : {&itemTableIndexes, &shopTableIndexes, &byte24Indexes, &byte25Indexes}) SortDistinct(*list);

    // 3, 4. Item and shop tables.
    const auto readTables = [&](DungeonSection section, int firstPopType, int categories,
                                const std::vector<std::int32_t>& indexes) {
        const std::int64_t start = sectionOffsets[section];
        for (const std::int32_t q : indexes) {
            // Two self-relative hops lead to a list: entry q of the section's table gives the
            // set's category table, and entry `category` of that gives the list. A hop that leaves
            // the block skips only that set or category.
            const std::optional<std::int64_t> table = b.Follow(start + 2 * static_cast<std::int64_t>(q));
            if (!table) continue;
            for (int category = 0; category < categories; ++category) {
                const std::optional<std::int64_t> list = b.Follow(*table + 2 * category);
                if (!list) continue;
                const auto offset = static_cast<std::int32_t>(*list - start);
                // The offset is stored even when the list has been read before, so that each table
                // index finds its shared list.
                listOffsets[static_cast<std::size_t>(firstPopType + category)].insert_or_assign(q, offset);
                // Tables may point at the same list; only the first arrival reads its entries. The
                // iterator holds only until the next insertion into the flat_map, so it must not
                // be kept beyond this pass.
                const auto [entries, added] = itemLists.try_emplace({section, offset});
                if (!added) continue;
                // The byte limit and the entry limit stand for the same number of entries, which
                // bounds a list that has no end mark.
                b.ForEachEntry(*list, *list + kPopEntrySize * kMostItemListEntries, kPopEntrySize, kMostItemListEntries,
                               [&, &list = entries->second](std::int64_t at) {
                                   list.push_back({static_cast<std::int32_t>(at - start), b.U16(at), b.U16(at + 2)});
                               });
            }
        }
    };
    // Item categories take the pop types from 0 and shop categories those from kFirstShopPopType,
    // so the two calls fill separate parts of listOffsets.
    readTables(kItemTableSection, 0, kItemCategoryCount, itemTableIndexes);
    readTables(kShopTableSection, kFirstShopPopType, kShopCategoryCount, shopTableIndexes);

    const bool endless = type == kEndlessDungeonType;
    // 5. Monster rows.
    {
        const std::int64_t start = sectionOffsets[kMonsterRowSection];
        // The next section's start serves as the limit: monster rows end at the trap rows, trap
        // rows at the house rows and house rows at section 10.
        b.ForEachEntry(start, sectionOffsets[kTrapRowSection], kMonsterRowSize, kNoLimit, [&](std::int64_t at) {
            ++monsterRowCount;
            const std::uint8_t first = b.U8(at);
            // Returning from the lambda skips only this row; the walk goes on and the row has
            // already been counted.
            if (first > kDeepestListedFloor) return;
            DungeonPopRow row{static_cast<std::uint32_t>(at - start), b.U16(at + 2), b.U8(at + 4)};
            row.firstFloor = NearestFloorValue(first);
            // The row holds a first record index and a length: 3 and 5 cover records 3 to 7, whose
            // floor numbers are then looked up. With both 0 the cast gives 65535, for which
            // NearestFloorValue returns the last floor.
            row.lastFloor = NearestFloorValue(static_cast<std::uint16_t>(first + b.U8(at + 1) - 1));
            // In the endless dungeon a row that reaches floor 99 is taken to go on to 9999; one
            // that ends at 98 stays as it is.
            if (endless && row.lastFloor == kDeepestListedFloor) row.lastFloor = kEndlessLastFloor;
            row.level = b.U8(at + 5);
            monsterRows.push_back(row);
        });
    }
    // 6. Monster-house rows; their floors are used as they stand.
    {
        const std::int64_t start = sectionOffsets[kHouseRowSection];
        b.ForEachEntry(start, sectionOffsets[kSection10], kHouseRowSize, kNoLimit, [&](std::int64_t at) {
            const std::uint8_t first = b.U8(at);
            if (first > kDeepestListedFloor) return;
            // `end` is one past the last floor, so 100 is the endless case here: first 1 and
            // length 99 give 100, and the row reaches 9999 in the endless dungeon.
            const int end = first + b.U8(at + 1);
            DungeonPopRow row{static_cast<std::uint32_t>(at - start), b.U16(at + 2), b.U8(at + 4), first};
            row.lastFloor = endless && end == kDeepestListedFloor + 1 ? kEndlessLastFloor : static_cast<std::uint16_t>(end - 1);
            row.level = b.U8(at + 5);
            houseRows.push_back(row);
        });
    }
    // 7. Trap rows.
    {
        const std::int64_t start = sectionOffsets[kTrapRowSection];
        b.ForEachEntry(start, sectionOffsets[kHouseRowSection], kTrapRowSize, kNoLimit, [&](std::int64_t at) {
            ++trapRowCount;
            const std::uint8_t first = b.U8(at);
            if (first > kDeepestListedFloor) return;
            DungeonPopRow row{static_cast<std::uint32_t>(at - start), b.U8(at + 2), b.U8(at + 3)};
            // Unlike monster rows, trap rows are held within floors 1 to 99, and their weight is a
            // single byte.
            row.firstFloor = std::max<std::uint16_t>(NearestFloorValue(first), 1);
            row.lastFloor = std::min<std::uint16_t>(
                NearestFloorValue(static_cast<std::uint16_t>(first + b.U8(at + 1) - 1)), kDeepestListedFloor);
            // This must follow the cap: a row whose looked-up end lies above 99 has become 99 by
            // now and is extended as well.
            if (endless && row.lastFloor == kDeepestListedFloor) row.lastFloor = kEndlessLastFloor;
            trapRows.push_back(row);
        });
    }
    // 8. Section-9 lists: the first list, then (after its end mark) the list
    // that the u16 after the mark leads to.
    {
        const std::int64_t start = sectionOffsets[kMapVariantSection];
        const std::int64_t limit = sectionOffsets[kItemTableSection];
        std::vector<DungeonPopRow>* list = &section9First;
        std::optional<std::int64_t> at = b.Follow(start);
        // Ends at the second end mark, at the limit, or when a link or entry leaves the block. The
        // limit applies to the second list too, wherever the link leads.
        while (at && *at < limit) {
            if (b.EndMarkAt(*at)) {
                if (list == &section9Second) break;
                list = &section9Second;
                at = b.Follow(*at + 2);
                continue;
            }
            // The two lists differ in entry size but share the layout of the first four bytes, so
            // one push_back serves both.
            const std::uint32_t size = list == &section9First ? kPopEntrySize : kSection14EntrySize;
            if (!b.Has(*at, size)) break;
            list->push_back({static_cast<std::uint32_t>(*at - start), b.U16(*at), b.U8(*at + 2), 0, 0, b.U8(*at + 3)});
            *at += size;
        }
    }
    // 9. Row maps.
    for (std::size_t t = 0; t < kDungeonRowTables.size(); ++t) {
        const DungeonRowTable& table = kDungeonRowTables[t];
        DungeonRows& rows = rowMaps[t];
        rows.valuesPerRow = table.width / 2;
        // Indexes start at 0, so a largest index of 4 means 5 rows.
        const std::int64_t count = std::int64_t{largestIndexes[LargestIndexSlotOf(table.recordByte)]} + 1;
        // Skips two bytes per row at the section's start, 10 bytes for 5 rows, and reads the rows
        // end to end from there. A count that is off would shift each value read.
        const std::int64_t first = sectionOffsets[table.section] + 2 * count;
        // Stops at the first row that does not fit, so RowCount can be below `count`; Row gives an
        // empty span for the rest.
        for (std::int64_t i = 0; i < count && b.Has(first + i * table.width, table.width); ++i) {
            for (std::uint32_t k = 0; k < table.width; k += 2) rows.values.push_back(b.U16(first + i * table.width + k));
        }
    }
    // 10. Monster-house lists 1-8 from the offset table of section 8.
    {
        const std::int64_t start = sectionOffsets[kHouseListSection];
        if (const std::optional<std::int64_t> table = b.Follow(start)) {
            for (int j = 0; j < kHouseListCount; ++j) {
                const std::optional<std::int64_t> list = b.Follow(*table + 2 * j);
                if (!list) continue;
                b.ForEachEntry(*list, *list + kMostHouseListBytes, kPopEntrySize, kNoLimit, [&](std::int64_t at) {
                    // List numbers start at 1, so table entry 0 fills houseLists[1].
                    houseLists[static_cast<std::size_t>(j + 1)].push_back(
                        {static_cast<std::uint32_t>(at - start), b.U16(at), b.U8(at + 2), 0, 0, b.U8(at + 3)});
                });
            }
        }
    }
    // 11. Item runs.
    PopRunScratch scratch;
    // Runs after both readTables calls, because the shared scratch refers to lists by position and
    // a later insertion into itemLists would shift those positions.
    for (int popType = 0; popType < kPopTypeCount; ++popType) {
        BuildItemPopRunsInto(popType, popType < kFirstShopPopType ? itemTableIndexes : shopTableIndexes, scratch,
                             itemRuns[static_cast<std::size_t>(popType)]);
    }
}

// Sorts a list on its first request and reuses it for later pop types. A scratch may serve only
// one unchanged DungeonData: the size test notices a different number of lists, not different
// contents. The reference stays valid until the scratch is resized.
const std::vector<DungeonListEntry>& DungeonData::ListByKind(std::size_t list, PopRunScratch& scratch) const {
    if (scratch.byKind.size() != itemLists.size()) {
        scratch.byKind.assign(itemLists.size(), {});
        scratch.byKindReady.assign(itemLists.size(), false);
    }
    std::vector<DungeonListEntry>& sorted = scratch.byKind[list];
    if (!scratch.byKindReady[list]) {
        scratch.byKindReady[list] = true;
        sorted = itemLists.nth(list)->second;
        // Ordering by offset within a kind makes std::unique keep the entry that comes first in
        // the block: of kind 5 at offsets 40 and 48, the one at 40 stays.
        std::sort(sorted.begin(), sorted.end(), [](const DungeonListEntry& a, const DungeonListEntry& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.entryOffset < b.entryOffset;
        });
        sorted.erase(std::unique(sorted.begin(), sorted.end(),
                                 [](const DungeonListEntry& a, const DungeonListEntry& b) { return a.kind == b.kind; }),
                     sorted.end());
    }
    return sorted;
}

std::vector<DungeonPopRow> DungeonData::BuildItemPopRuns(int popType, std::span<const std::int32_t> tableIndexes) const {
    std::vector<DungeonPopRow> runs;
    PopRunScratch scratch;
    BuildItemPopRunsInto(popType, tableIndexes, scratch, runs);
    return runs;
}

// Works in three stages: collect the kinds of the given tables, find the floors where the list in
// force changes, then follow each kind's weight over those changes. `tableIndexes` only chooses
// the kinds; the floors come from all of floorMap. An invalid pop type leaves `runs` empty.
void DungeonData::BuildItemPopRunsInto(int popType, std::span<const std::int32_t> tableIndexes,
                                       PopRunScratch& scratch, std::vector<DungeonPopRow>& runs) const {
    runs.clear();
    if (popType < 0 || popType >= kPopTypeCount) return;
    const bool shop = popType >= kFirstShopPopType;
    const std::int32_t section = shop ? kShopTableSection : kItemTableSection;
    const auto tableValue = shop ? ParsedFloorRecord::kShopTable : ParsedFloorRecord::kItemTable;
    const auto& offsets = listOffsets[static_cast<std::size_t>(popType)];
    // The place of a table's list in itemLists; kNoList without one.
    const auto listAt = [&](std::int32_t tableIndex) -> std::size_t {
        const auto offset = offsets.find(tableIndex);
        if (offset == offsets.end()) return PopRunScratch::kNoList;
        const auto list = itemLists.find({section, offset->second});
        return list == itemLists.end() ? PopRunScratch::kNoList : static_cast<std::size_t>(list - itemLists.begin());
    };

    // The kinds of the tables' lists; tables often share a list.
    auto& lists = scratch.lists;
    lists.clear();
    for (const std::int32_t q : tableIndexes) {
        if (const std::size_t list = listAt(q); list != PopRunScratch::kNoList) lists.push_back(list);
    }
    // Reduces the tables to distinct lists, so that a shared list adds its kinds only once.
    SortDistinct(lists);
    std::vector<std::uint16_t>& kinds = scratch.kinds;
    kinds.clear();
    for (const std::size_t list : lists) {
        for (const DungeonListEntry& entry : itemLists.nth(list)->second) kinds.push_back(entry.kind);
    }
    SortDistinct(kinds);
    if (kinds.empty()) return;

    // The floors where a kind is looked up again: where neither the table
    // index nor the list offset is the previous floor's. A floor without a
    // record has neither and holds no kind; a stretch of such floors changes
    // only at its start.
    auto& changes = scratch.changes;
    changes.clear();
    std::optional<std::int32_t> previousTable;
    std::optional<std::int32_t> previousOffset;
    const auto visit = [&](std::int32_t floor, std::optional<std::int32_t> table) {
        std::optional<std::int32_t> offset;
        if (table) {
            if (const auto found = offsets.find(*table); found != offsets.end()) offset = found->second;
        }
        // Two floors that both lack a list also compare equal and continue. Floor 1 is exempt, as
        // the previous values are still empty there, so the first change is always at floor 1.
        const bool continues = floor > 1 && (table == previousTable || offset == previousOffset);
        previousTable = table;
        previousOffset = offset;
        if (!continues) changes.push_back({floor, table ? listAt(*table) : PopRunScratch::kNoList});
    };
    std::int32_t nextFloor = 1;
    // floorMap is sorted by floor, so a jump in the numbers is a gap. Floors 1, 2 and 5 visit 1,
    // 2, 3 (without a record) and 5.
    for (const auto& [floor, record] : floorMap) {
        if (floor < 1 || floor > lastFloor) continue;
        if (floor > nextFloor) visit(nextFloor, std::nullopt);
        visit(floor, record[tableValue]);
        nextFloor = floor + 1;
    }
    if (nextFloor <= lastFloor) visit(nextFloor, std::nullopt);

    // The entry of every kind at every change (weight 0 where the list has
    // none), from the change's list by kind merged with the sorted kinds.
    auto& found = scratch.found;
    // One row per change and one column per kind: with 3 kinds, kind 1 at change 2 lies at 2 * 3 +
    // 1 = 7. Resetting the cells matters because the scratch still holds the previous pop type's
    // entries.
    found.assign(changes.size() * kinds.size(), DungeonListEntry{});
    for (std::size_t c = 0; c < changes.size(); ++c) {
        if (changes[c].list == PopRunScratch::kNoList) continue;
        const std::vector<DungeonListEntry>& byKind = ListByKind(changes[c].list, scratch);
        std::size_t k = 0;
        for (const DungeonListEntry& entry : byKind) {
            while (k < kinds.size() && kinds[k] < entry.kind) ++k;
            // Both sequences rise, so k never moves back. The equality test skips kinds that occur
            // in a floor's list but not in the lists of `tableIndexes`.
            if (k < kinds.size() && kinds[k] == entry.kind) found[c * kinds.size() + k] = entry;
        }
    }

    for (std::size_t k = 0; k < kinds.size(); ++k) {
        std::optional<DungeonPopRow> open;
        for (std::size_t c = 0; c < changes.size(); ++c) {
            const DungeonListEntry& entry = found[c * kinds.size() + k];
            // Before its first weight a kind opens no run; afterwards a drop to 0 closes the run
            // and opens one of weight 0. Weights 10, 10, 0 at floors 1, 4 and 8 with last floor 12
            // give 1-7 with 10 and 8-12 with 0. A run that continues over a change of list keeps
            // the entry offset from its start.
            if (open ? entry.weight == open->weight : entry.weight == 0) continue;
            if (open) {
                open->lastFloor = static_cast<std::uint16_t>(changes[c].floor - 1);
                runs.push_back(*open);
            }
            open = DungeonPopRow{static_cast<std::uint32_t>(entry.entryOffset), entry.weight, kinds[k],
                                 static_cast<std::uint16_t>(changes[c].floor)};
        }
        // The last run has no later change to close it, so it extends to the last floor.
        if (open) {
            open->lastFloor = static_cast<std::uint16_t>(lastFloor);
            runs.push_back(*open);
        }
    }
}

DungeonMap<std::int32_t, std::int32_t>::const_iterator DungeonData::FindRecordFloor(std::int32_t recordIndex) const {
    // A parse keys the records 0, 1, 2, ...: the record's place is its index.
    if (recordIndex >= 0 && static_cast<std::size_t>(recordIndex) < recordFloors.size()) {
        const auto at = recordFloors.nth(static_cast<std::size_t>(recordIndex));
        // Comparing the key keeps the shortcut correct if the indexes should have gaps; the search
        // below then decides, and gives end() for a negative or unknown index.
        if (at->first == recordIndex) return at;
    }
    return recordFloors.find(recordIndex);
}

std::uint16_t DungeonData::NearestFloorValue(std::uint16_t recordIndex) const {
    const std::int32_t k = recordIndex;
    // With floors 3, 0, 0, 5, 6 for records 3 to 7, record 5 gives 3: at distance 1 the 0 of
    // record 4 overrides the 5 of record 6, and at distance 2 record 3 overrides record 7. The
    // search ends at distance 99.
    for (std::int32_t j = 0; j < 100; ++j) {
        std::int32_t value = 0;
        if (const auto above = FindRecordFloor(k + j); above != recordFloors.end()) value = above->second;
        if (const auto below = FindRecordFloor(k - j); below != recordFloors.end()) value = below->second;
        if (value != 0) return static_cast<std::uint16_t>(value);
    }
    return static_cast<std::uint16_t>(k < lastFloor ? 0 : lastFloor);
}

}  // namespace game
