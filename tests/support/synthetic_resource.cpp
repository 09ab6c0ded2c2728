/*
 * Builds the complete synthetic data resource in memory, along with the dungeon descriptions it is
 * made from. BuildSyntheticResource starts from zeroed bytes, lays down the directory and modules,
 * lets the specialised writers and the dungeon blocks fill their parts, and ends with the
 * registered pristine-site tables. Later steps overwrite earlier ones, so their order is part of
 * the result. Dungeon contents derive from the type alone and filler from offsets, which lets
 * tests recompute an expected byte without storing it.
 */
#include "support/synthetic_resource.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/game_data_resource.h"
#include "support/module_directory.h"
#include "support/synthetic_backpack.h"
#include "support/synthetic_chrdata.h"
#include "support/synthetic_itemdata.h"
#include "support/synthetic_pristine_sites.h"
#include "support/synthetic_trapdata.h"

using namespace game;

namespace sim {

namespace {

// Alternating shifts and multiplications carry the input's bits into the low byte, so neighbouring
// offsets give unrelated bytes and a copy shifted by a few bytes shows up. The unsigned arithmetic
// wraps, so the result is the same everywhere. Only 256 results exist, so two offsets can still
// share one.
std::uint8_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return static_cast<std::uint8_t>(value);
}

// Stores the low byte first whatever the host's byte order: 0x320 becomes 20 03 00 00. The caller
// provides room for four bytes.
void PutU32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

constexpr std::size_t kNameSize = 16;

// Floor records numbered 1 to `floors` between two unnumbered records, the
// row and table indexes spread over the floors.
std::vector<DungeonFloorSpec> NumberedFloors(int floors, int weightRows, int itemTables, int shopTables) {
    // The leading unnumbered record makes the index of a record equal to its floor number.
    std::vector<DungeonFloorSpec> records(1);
    for (int f = 1; f <= floors; ++f) {
        // Rounds down to an index from 0 to count - 1 that never falls as the floors go deeper: 5
        // floors over 3 rows get 0, 0, 1, 1, 2.
        const auto spread = [&](int count) { return static_cast<std::uint8_t>((f - 1) * count / floors); };
        DungeonFloorSpec record;
        record.floorNumber = static_cast<std::uint16_t>(f);
        record.floorKind = 1;
        record.countPairs = {3, 2, 4, 3, 1, 2, static_cast<std::uint8_t>(f % 5), 1};
        record.itemWeightRow = spread(weightRows);
        record.itemTable = spread(itemTables);
        record.shopTable = spread(shopTables);
        record.section3Row = record.section4Row = record.section5Row = record.section7Row = spread(2);
        records.push_back(record);
    }
    records.emplace_back();
    return records;
}

// Values lie between 1 and 40, so none is zero, and a row of up to 40 repeats none because 13 and
// 40 share no factor. Seed 2 starts 15, 28, 1.
std::vector<std::uint16_t> Values(std::size_t count, std::uint32_t seed) {
    std::vector<std::uint16_t> values(count);
    for (std::size_t k = 0; k < count; ++k) values[k] = static_cast<std::uint16_t>(1 + (seed * 7 + k * 13) % 40);
    return values;
}

// `tables` tables of `categories` lists from a pool of `lists` lists of
// `entries` entries each; kinds from `firstKind` on.
PopTablesSpec PopTables(int tables, int categories, int lists, int entries, std::uint16_t firstKind) {
    PopTablesSpec spec;
    for (int list = 0; list < lists; ++list) {
        std::vector<PopEntrySpec> pool;
        for (int k = 0; k < entries; ++k) {
            // The modulus exceeds the number of entries, so no kind repeats within a list. With 5
            // entries and firstKind 1, list 3 gets the kinds 10, 11, 1, 2, 3.
            pool.push_back({static_cast<std::uint16_t>(10 + (list + k) % 7 * 5),
                            static_cast<std::uint16_t>(firstKind + (list * 3 + k) % (entries + 6))});
        }
        spec.lists.push_back(pool);
    }
    for (int q = 0; q < tables; ++q) {
        std::vector<int> table;
        // Tables share the pool, each starting one list later: with 4 lists, table 1 uses 1, 2, 3,
        // 0, 1 and so on.
        for (int category = 0; category < categories; ++category) table.push_back((q + category) % lists);
        spec.tables.push_back(table);
    }
    return spec;
}

// The sizes in which the synthetic blocks differ. floors and monsterRows have no default and would
// silently become 0 if a case left them out; floors must be at least 1, since SyntheticDungeonSpec
// takes remainders by it.
struct Shape {
    int floors;
    int itemTables = 2;
    int shopTables = 2;
    int listEntries = 5;
    int monsterRows;
};

Shape ShapeOf(std::uint8_t type) {
    switch (type) {
        case 2: return {.floors = 5, .monsterRows = 8};
        case 3: return {.floors = 20, .monsterRows = 20};
        case 5: return {.floors = 100, .monsterRows = 60};
        case 23: return {.floors = 99, .monsterRows = 50};
        case 10: return {.floors = 30, .itemTables = 7, .shopTables = 8, .listEntries = 24, .monsterRows = 400};
        case 14:
        case 19: return {.floors = 24, .itemTables = 7, .shopTables = 8, .monsterRows = 30};
        // Gives an even number of floors from 10 to 22: type 34 has 34 % 7 = 6, hence 22.
        default: return {.floors = 10 + type % 7 * 2, .monsterRows = 12};
    }
}


}  // namespace

std::uint8_t SyntheticModuleByte(std::uint32_t blockOffset) {
    return Mix(blockOffset);
}

std::uint8_t SyntheticDungeonByte(std::uint8_t type, std::uint32_t blockOffset) {
    return Mix(0x9E3779B9u * type + blockOffset + 0x01000000u);
}

DungeonBlockSpec SyntheticDungeonSpec(std::uint8_t type) {
    // The block's size comes from the table, so a type without an entry cannot be described and
    // throws.
    const DungeonBlockEntry* entry = FindDungeonBlockEntry(type);
    if (entry == nullptr) throw std::invalid_argument("sim::SyntheticDungeonSpec: type without a block");
    const Shape shape = ShapeOf(type);
    DungeonBlockSpec spec;
    spec.type = type;
    spec.size = entry->size;
    for (std::size_t k = 0; k < spec.headerBytes.size(); ++k) spec.headerBytes[k] = static_cast<std::uint8_t>(type + k);
    for (std::size_t k = 0; k < spec.parameters.size(); ++k) spec.parameters[k] = static_cast<std::uint8_t>(type * 3 + k);
    // Must equal the number of rows put into itemWeightRows below, because the floors get row
    // indexes 0 to 2 from it.
    constexpr int kWeightRows = 3;
    spec.floors = NumberedFloors(shape.floors, kWeightRows, shape.itemTables, shape.shopTables);
    // The step is 5 because each insertion moves the later floors up by one: records go in at 5,
    // 10, 15 and 20, after floors 4, 8, 12 and 16. The size is read again on each pass, so the
    // loop stops at 25, the closing record. From here on an index no longer equals the floor
    // number.
    if (type == 3) {
        // Unnumbered records after every fourth floor too: 26 records.
        for (std::size_t k = 5; k < spec.floors.size() - 1; k += 5) spec.floors.insert(spec.floors.begin() + k, DungeonFloorSpec{});
    }
    spec.itemWeightRows = {std::vector<std::uint16_t>(15, 12), Values(15, type), Values(15, type + 1u)};
    // Two rows in each of these sections, matching the spread(2) row indexes of NumberedFloors.
    // Each row has its own seed, so a row read from the wrong section differs.
    spec.section3Rows = {Values(17, type + 2u), Values(17, type + 3u)};
    spec.section4Rows = {Values(17, type + 4u), Values(17, type + 5u)};
    spec.section5Rows = {Values(13, type + 6u), Values(13, type + 7u)};
    spec.section7Rows = {Values(9, type + 8u), Values(9, type + 9u)};
    spec.items = PopTables(shape.itemTables, kItemCategoryCount, 4, shape.listEntries, 1);
    // Shop kinds start at 200 while item kinds reach 30 at most, so a kind tells which section it
    // came from.
    spec.shops = PopTables(shape.shopTables, kShopCategoryCount, 4, shape.listEntries, 200);
    const int deepestIndex = shape.floors + 1;
    for (int k = 0; k < shape.monsterRows; ++k) {
        const int first = 1 + k % shape.floors;
        // The second number shrinks near the bottom so that the two together never pass the
        // closing record's index: with 5 floors, first numbers 1 to 5 get 3, 3, 3, 2, 1.
        spec.monsters.push_back({static_cast<std::uint8_t>(first),
                                 static_cast<std::uint8_t>(std::min(3, deepestIndex - first)),
                                 static_cast<std::uint16_t>(5 + k % 9), static_cast<std::uint8_t>(1 + (type * 7 + k) % 200),
                                 static_cast<std::uint8_t>(1 + k % 3)});
    }
    // The 50 rows from the loop start no deeper than floor 50, so the deep floors need this one.
    if (type == 23) spec.monsters.push_back({90, 10, 8, 42, 1});
    for (int k = 0; k < shape.floors / 2; ++k) {
        spec.traps.push_back({static_cast<std::uint8_t>(1 + 2 * k), 2, static_cast<std::uint8_t>(3 + k % 4),
                              static_cast<std::uint8_t>(1 + k % 30)});
    }
    spec.houses = {{1, 5, 10, 1, 0}, {static_cast<std::uint8_t>(shape.floors / 2), 3, 20, 2, 1}};
    for (std::size_t j = 0; j < spec.houseLists.size(); ++j) {
        spec.houseLists[j] = {{10, static_cast<std::uint8_t>(1 + j), 1}, {5, static_cast<std::uint8_t>(20 + j), 2}};
    }
    spec.section9 = {{10, static_cast<std::uint8_t>(24 + type % 12)}};
    spec.section14 = {{{10, static_cast<std::uint16_t>(type)}, {5, static_cast<std::uint16_t>(type + 100)}}};
    return spec;
}

// Only the floors are replaced; size, monsters and traps stay those of the given type. The
// borrowed row and table indexes remain valid because every type has 3 weight rows and at least 2
// item and 2 shop tables.
DungeonBlockSpec DeepDungeonSpec(std::uint8_t type) {
    DungeonBlockSpec spec = SyntheticDungeonSpec(type);
    spec.floors = SyntheticDungeonSpec(23).floors;
    return spec;
}

std::vector<std::uint8_t> BuildSyntheticResource() {
    std::vector<std::uint8_t> bytes(GameDataResource::kSize, 0);

    for (std::size_t slot = 0; slot < kModuleSlotCount; ++slot) {
        const ModuleSlot& module = kModuleDirectory[slot];
        PutU32(&bytes[8 * slot], static_cast<std::uint32_t>(module.id));
        PutU32(&bytes[8 * slot + 4], module.offset);
        // Must come before the offset is used as an index. The directory entry is already written,
        // so skipped slots still appear there.
        if (module.offset == kEmptySlotOffset || module.size == 0) {
            continue;
        }
        std::uint8_t* start = &bytes[module.offset];
        if (slot == kZeroSlot) {
            continue;  // already zero
        }
        // Copies no terminator; the zeroed buffer supplies the padding. A name may not exceed 16
        // bytes.
        std::memcpy(start, module.name, std::strlen(module.name));
        if (slot >= kFirstMapStubSlot && slot <= kLastMapStubSlot) {
            std::fill(start + kNameSize, start + module.size, std::uint8_t{0xFF});
            continue;
        }
        for (std::uint32_t k = kNameSize; k < module.size; ++k) {
            start[k] = SyntheticModuleByte(module.offset + k);
        }
    }
    WriteSyntheticTrapData(std::span<std::uint8_t>(bytes).first(GameDataResource::kMasterBlockSize));

    WriteSyntheticBackpack(bytes);

    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        const std::vector<std::uint8_t> block = BuildDungeonBlock(SyntheticDungeonSpec(entry.type));
        // The copy has no bound of its own: a block larger than its entry's size would run into
        // the next one.
        std::copy(block.begin(), block.end(), bytes.begin() + entry.offset);
    }
    WriteSyntheticChrdata(bytes);
    WriteSyntheticItemData(std::span<std::uint8_t>(bytes).first(GameDataResource::kMasterBlockSize));
    // Comes last so that no filler or module writer can cover the pristine bytes.
    for (const PristineSiteTable* table : PristineSiteTables()) table->write(bytes);
    return bytes;
}

const std::vector<std::uint8_t>& SyntheticResource() {
    static const std::vector<std::uint8_t> resource = BuildSyntheticResource();
    return resource;
}

}  // namespace sim
