// The cache of the pristine blocks' parses, the current dungeon's parse and
// the lookups built on them.

#include <algorithm>
#include <map>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/program_wide.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/dungeon_data.h"
#include "game/data/game_data_block.h"
#include "game/data/game_data_resource.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"

namespace game {

namespace {


// One instance serves the whole program and DungeonDataOf fills it on demand. A std::map keeps its
// elements in place when others are inserted, so a reference handed out for one type survives the
// parsing of another; it ends when the generation changes and the map is cleared.
struct DungeonDataCache {
    // The resource generation the parses belong to.
    std::uint64_t generation = 0;
    std::map<std::int32_t, DungeonData> parsed;
};

// The parse of the game's current block and what it was read for.
struct CurrentDungeon {
    // CurrentDungeonData takes a dungeonType of 0 in here as nothing remembered and then ignores
    // the keys below.
    DungeonData data;
    std::int32_t type = 0;
    std::uint16_t floorIndex = 0;
    std::uint16_t floorTurns = 0;
    // Where the game's block is read into, kept between reads.
    std::vector<std::uint8_t> buffer;
};

// The pristine record `index` of a type; empty for a type without a block or
// an index past its records.
std::span<const std::uint8_t> PristineFloorRecord(std::uint8_t type, std::uint8_t index) {
    const std::uint8_t* block = DungeonTableOf(type);
    if (block == nullptr) return {};
    const std::span<const std::uint8_t> bytes(block, static_cast<std::size_t>(DungeonBlockSize(type)));
    const std::size_t at = kDungeonFloorTableOffset + std::size_t{kDungeonFloorRecordSize} * index;
    // The order matters: the size must be known to reach the count byte before that byte is read.
    // The last test rejects a record the block would cut short, so a non-empty result has exactly
    // kDungeonFloorRecordSize bytes.
    if (bytes.size() <= kDungeonFloorCountOffset || index >= bytes[kDungeonFloorCountOffset] ||
        at + kDungeonFloorRecordSize > bytes.size()) {
        return {};
    }
    return bytes.subspan(at, kDungeonFloorRecordSize);
}

}  // namespace

// Parses a type at its first request in a resource generation and answers later calls from the
// cache. Without a resource, or for a type outside 0 to 255, it returns a shared empty object.
// Don't hold the reference for long: a later call for any type clears the cache once the
// generation has changed.
const DungeonData& DungeonDataOf(std::int32_t type) {
    static const DungeonData kEmpty;
    DungeonDataCache& cache = ProgramWide<DungeonDataCache>();
    const GameDataResource* resource = TheGameDataResource();
    // Done ahead of the null test, so stale parses are dropped even when no resource is present
    // now.
    if (cache.generation != GameDataResourceGeneration()) {
        cache.parsed.clear();
        cache.generation = GameDataResourceGeneration();
    }
    if (resource == nullptr || type < 0 || type > 0xFF) {
        return kEmpty;
    }
    auto found = cache.parsed.find(type);
    if (found == cache.parsed.end()) {
        const auto block = resource->DungeonBlock(static_cast<std::uint8_t>(type));
        found = cache.parsed.emplace(type, DungeonData(type, block)).first;
    }
    return found->second;
}

// Replaces the contents of slots with one entry per distinct list offset, in ascending order.
// Table indexes whose offsets are 40, 12 and 40 give two slots, 12 and 40. A popType out of range
// leaves slots empty.
void DungeonData::ItemTableSlots(int popType, std::vector<ItemTableSlot>& slots) const {
    slots.clear();
    if (popType < 0 || popType >= kPopTypeCount) return;
    const bool shop = popType >= kFirstShopPopType;
    const std::int32_t section = shop ? kShopTableSection : kItemTableSection;
    const auto& offsets = listOffsets[static_cast<std::size_t>(popType)];
    for (const std::int32_t set : shop ? shopTableIndexes : itemTableIndexes) {
        const auto offset = offsets.find(set);
        // A table index without an offset for this popType counts as offset 0, so all such indexes
        // end up sharing one slot.
        const std::int32_t at = offset == offsets.end() ? 0 : offset->second;
        const auto list = itemLists.find({section, at});
        const auto rows = list == itemLists.end() ? 0 : static_cast<std::int32_t>(list->second.size());
        slots.push_back({static_cast<std::uint32_t>(at), rows});
    }
    // Equal offsets name one list, so which of them stays does not matter.
    std::sort(slots.begin(), slots.end(),
              [](const ItemTableSlot& a, const ItemTableSlot& b) { return a.offset < b.offset; });
    // std::unique drops only neighbouring duplicates, which is why the sort has to come first.
    slots.erase(std::unique(slots.begin(), slots.end(),
                            [](const ItemTableSlot& a, const ItemTableSlot& b) { return a.offset == b.offset; }),
                slots.end());
}

// Copies the parse of the block as it stands in the game into out. The block is read again when
// the type, the floor or the turn count differs from the last successful read, so repeated calls
// within one turn cost only a copy. If the block can't be read, pristine data or an earlier parse
// stands in.
void CurrentDungeonData(DungeonData& out, std::int32_t type) {
    CurrentDungeon& current = ProgramWide<CurrentDungeon>();
    const GameSnapshot& snapshot = TheGameSnapshot();
    const bool sameRead = current.type == type && current.floorIndex == snapshot.floorIndex &&
                          current.floorTurns == snapshot.floorTurns;
    // The first test covers the initial state, whose zero keys could otherwise match a snapshot
    // that is all zero.
    if (current.data.dungeonType != 0 && sameRead) {
        out = current.data;
        return;
    }
    const GameAddress block = snapshot.dungeonSections[0];
    if (block.IsZero() || type < 0 || type > 0xFF) {
        out = DungeonDataOf(type);
        return;
    }
    const int size = DungeonBlockSize(static_cast<std::uint8_t>(type));
    current.buffer.resize(static_cast<std::size_t>(size));
    if (size > 0 && !ReadGameMemory(block, current.buffer.data(), static_cast<std::uint32_t>(size))) {
        // Nothing remembered: the next call reads again.
        out = current.data.dungeonType == type ? current.data : DungeonDataOf(type);
        return;
    }
    current.data.Parse(type, current.buffer);
    current.type = type;
    current.floorIndex = snapshot.floorIndex;
    current.floorTurns = snapshot.floorTurns;
    out = current.data;
}

// The two special types are recognised by the parsed data, so when no data can be had the result
// is the empty object's lastFloor. RecordLastFloorOf tests the argument instead and gives their
// constants even then.
int LastFloorOf(std::int32_t type) {
    const DungeonData& data = DungeonDataOf(type);
    if (data.dungeonType == kEndlessDungeonType) return kEndlessLastFloor;
    if (data.dungeonType == kFiftyFloorDungeonType) return kFiftyFloorLastFloor;
    return data.lastFloor;
}

int RecordLastFloorOf(std::int32_t type) {
    if (type == kEndlessDungeonType) return kEndlessLastFloor;
    if (type == kFiftyFloorDungeonType) return kFiftyFloorLastFloor;
    // With 12 records the result is 10. A count below 2 makes it negative, which callers must
    // expect.
    return DungeonDataOf(type).floorRecordCount - 2;
}

// Despite the name, each value is a table's largest row index, so a table has one row more than
// its entry says.
std::array<std::int32_t, 8> DungeonTableRowCounts(std::int32_t type) {
    // DungeonData keeps bytes 21, 20, 18, 19, 22, 23, 24, 25; here by byte order.
    constexpr std::array<std::size_t, 8> kSlotOfByte = {2, 3, 1, 0, 4, 5, 6, 7};
    const DungeonData& data = DungeonDataOf(type);
    std::array<std::int32_t, 8> counts{};
    // Entry 0 stands for byte 18, which DungeonData keeps in slot 2; entry 3 stands for byte 21,
    // kept in slot 0.
    for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = data.largestIndexes[kSlotOfByte[k]];
    return counts;
}

std::vector<std::uint8_t> DungeonParameterBytes() {
    const DungeonData& data = DungeonDataOf(TheGameSnapshot().dungeonType);
    if (data.dungeonType == 0) return {};
    return data.parameterBytes;
}

ParsedFloorRecord ParseFloorRecordOf(std::uint8_t type, std::uint16_t floorIndex) {
    return FindFloorRecordOf(type, floorIndex).value_or(ParsedFloorRecord{});
}

std::optional<ParsedFloorRecord> FindFloorRecordOf(std::uint8_t type, std::uint16_t floorIndex) {
    const auto record = PristineFloorRecord(type, static_cast<std::uint8_t>(floorIndex));
    if (record.empty()) return std::nullopt;
    // The fixed-size first() needs that many bytes to be there, which the non-empty record
    // guarantees.
    return DungeonFloorRecord::Parse(record.first<kDungeonFloorRecordSize>());
}

std::array<std::uint8_t, kFloorRecordCountPairsSize> FloorCountPairs::Read() {
    const GameSnapshot& snapshot = TheGameSnapshot();
    return Read(snapshot.dungeonType, snapshot.floorIndex);
}

// A floor without a record gives all zeros, which can't be told from a record holding zeros;
// ReadOwn returns nullopt for that case.
std::array<std::uint8_t, kFloorRecordCountPairsSize> FloorCountPairs::Read(std::uint8_t type,
                                                                           std::uint16_t floorIndex) {
    const auto record = PristineFloorRecord(type, static_cast<std::uint8_t>(floorIndex));
    std::array<std::uint8_t, kFloorRecordCountPairsSize> pairs{};
    if (!record.empty()) {
        std::copy_n(record.begin() + kFloorRecordCountPairsOffset, pairs.size(), pairs.begin());
    }
    return pairs;
}

std::optional<std::array<std::uint8_t, kFloorRecordCountPairsSize>> FloorCountPairs::ReadOwn() {
    // Record lookups use only the low byte of the floor index, so a floor above 255 would find
    // another floor's record.
    constexpr int kLastRecordFloor = 0xFF;
    const GameSnapshot& snapshot = TheGameSnapshot();
    const int floor = snapshot.floorIndex;
    const int last = std::min(LastFloorOf(snapshot.dungeonType), kLastRecordFloor);
    if (floor < 1 || floor > last || !FindFloorRecordOf(snapshot.dungeonType, snapshot.floorIndex)) return std::nullopt;
    return Read(snapshot.dungeonType, snapshot.floorIndex);
}

void FloorCountPairs::Write(const std::array<std::uint8_t, kFloorRecordCountPairsSize>& pairs) {
    Data::Array<std::uint8_t> words(2 * kFloorRecordCountPairsSize);
    // Spreads the bytes out to one per 16-bit word: pairs[3] goes to byte 6, the low half of word
    // 3.
    for (std::size_t k = 0; k < pairs.size(); ++k) words[2 * k] = pairs[k];
    const GameAddress state = ObjRecordAddress(ObjTable::kDungeonStateRecord);
    WriteGameByteList(GameAddresses{(state + DungeonStateRecord::kWords350).address}, words);
}

std::vector<FloorRange> MonsterFloorRangesOf(std::int32_t type, DataSource source, MonsterKindLevel monster) {
    DungeonData fromGame;
    if (source == DataSource::kGame) CurrentDungeonData(fromGame, type);
    const DungeonData& data = source == DataSource::kGame ? fromGame : DungeonDataOf(type);
    std::vector<FloorRange> ranges;
    for (const DungeonPopRow& row : data.monsterRows) {
        if (row.id == monster.kind && row.level == monster.level) ranges.push_back({row.firstFloor, row.lastFloor});
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const FloorRange& a, const FloorRange& b) { return a.first < b.first; });
    std::vector<FloorRange> merged;
    for (const FloorRange& range : ranges) {
        // Ranges that overlap or touch become one: 1-3, 4-6 and 9-10 give 1-6 and 9-10. The max
        // below keeps a shorter range inside a longer one from cutting it, so 1-9 followed by 2-4
        // stays 1-9.
        if (!merged.empty() && range.first <= merged.back().last + 1) {
            merged.back().last = std::max(merged.back().last, range.last);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

// Sections don't lie in the order of their numbers, so the successor comes from a table: 0, 1, 4,
// 3, 5, 7, 14, 9, 2, 6, 8, 11, 12, 13, 10. Section 10 is the last and leads back to entry 0, so
// its result is no end offset.
std::int32_t NextSectionOffset(const std::array<std::int32_t, kDungeonSectionCount>& sectionOffsets, int section) {
    constexpr std::array<int, kDungeonSectionCount> kNext = {1, 4, 6, 5, 3, 7, 8, 14, 11, 2, 0, 12, 13, 10, 9};
    if (section < 0 || section >= kDungeonSectionCount) return 0;
    return sectionOffsets[static_cast<std::size_t>(kNext[static_cast<std::size_t>(section)])];
}

void ReadDungeonSectionTable(DungeonSections& sections, std::span<const std::uint8_t> header, GameAddress address) {
    sections[0] = address;
    for (std::size_t field = 0; field < kDungeonHeaderFieldSections.size(); ++field) {
        const std::size_t position = 2 + 2 * field;
        // Each header field counts from its own position, not from the block's start: field 1 sits
        // at byte 4, so a value of 100 there means address + 104. The header must hold 2 bytes
        // plus 2 for each field.
        sections[kDungeonHeaderFieldSections[field]] =
            address + static_cast<std::uint32_t>(position) + ReadU16At(header.data(), static_cast<int>(position));
    }
}

}  // namespace game
