#pragma once

// Well-formed dungeon blocks from a small description: the header, the floor
// table and the sections at self-relative offsets, in the game's order
// (sections 1, 3, 4, 5, 7, 8, 9 and 14, 2, 6, then 11, 12, 13 and 10 at the
// end), padded to the block's size with SyntheticDungeonByte filler.
//
//   sim::DungeonBlockSpec spec{.type = 2, .size = 2672};
//   spec.floors = {{}, {.floorNumber = 1}, {.floorNumber = 2, .itemTable = 1}};
//   spec.monsters = {{.firstIndex = 1, .count = 2, .weight = 10, .kind = 7, .level = 1}};
//   std::vector<std::uint8_t> block = sim::BuildDungeonBlock(spec);

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

struct DungeonFloorSpec {
    std::uint16_t floorNumber = 0;  // 0: not a numbered floor
    std::uint16_t floorKind = 0;
    std::array<std::uint8_t, 8> countPairs{};  // bytes 10-17
    std::uint8_t itemWeightRow = 0;            // byte 18, section 1
    std::uint8_t itemTable = 0;                // byte 19, section 2
    std::uint8_t section4Row = 0;              // byte 20
    std::uint8_t section3Row = 0;              // byte 21
    std::uint8_t section5Row = 0;              // byte 22
    std::uint8_t shopTable = 0;                // byte 23, section 6
    std::uint8_t section7Row = 0;              // byte 24
    std::uint8_t byte25 = 0;
};

// An entry of an item or shop list, and of a house list (kind and level in
// the low and high byte of `kind`).
struct PopEntrySpec {
    std::uint16_t weight = 0;
    std::uint16_t kind = 0;
};

// Item tables (15 lists each) or shop tables (13): each table names, per
// category, a list of the pool by its index.
struct PopTablesSpec {
    std::vector<std::vector<PopEntrySpec>> lists;
    std::vector<std::vector<int>> tables;
};

struct MonsterRowSpec {
    std::uint8_t firstIndex = 0;
    std::uint8_t count = 0;
    std::uint16_t weight = 0;
    std::uint8_t kind = 0;
    std::uint8_t level = 0;
};
struct TrapRowSpec {
    std::uint8_t firstIndex = 0;
    std::uint8_t count = 0;
    std::uint8_t weight = 0;
    std::uint8_t kind = 0;
};
struct HouseRowSpec {
    std::uint8_t firstFloor = 0;
    std::uint8_t count = 0;
    std::uint16_t weight = 0;
    std::uint8_t kind = 0;
    std::uint8_t extra = 0;
};
struct HouseEntrySpec {
    std::uint16_t weight = 0;
    std::uint8_t kind = 0;
    std::uint8_t level = 0;
};
struct MapVariantSpec {
    std::uint16_t weight = 0;
    std::uint8_t value = 24;
};
struct Section14EntrySpec {
    std::uint16_t weight = 0;
    std::uint16_t variant = 0;
};

struct DungeonBlockSpec {
    std::uint8_t type = 0;
    // Padded to this; the content must fit.
    std::uint32_t size = 0;
    std::array<std::uint8_t, 7> headerBytes{};
    std::array<std::uint8_t, 30> parameters{};
    std::vector<DungeonFloorSpec> floors;
    // Rows of u16 values, by row index, of sections 1 (15 values), 3, 4 (17),
    // 5 (13) and 7 (9). Each table gets as many rows as the floors' largest
    // index asks for; rows not given are zero.
    std::vector<std::vector<std::uint16_t>> itemWeightRows;
    std::vector<std::vector<std::uint16_t>> section3Rows;
    std::vector<std::vector<std::uint16_t>> section4Rows;
    std::vector<std::vector<std::uint16_t>> section5Rows;
    std::vector<std::vector<std::uint16_t>> section7Rows;
    PopTablesSpec items;
    PopTablesSpec shops;
    std::vector<MonsterRowSpec> monsters;
    std::vector<TrapRowSpec> traps;
    std::vector<HouseRowSpec> houses;
    // House lists 1-8.
    std::array<std::vector<HouseEntrySpec>, 8> houseLists;
    // The one section-9 list; section 14 follows its end mark.
    std::vector<MapVariantSpec> section9;
    std::vector<std::vector<Section14EntrySpec>> section14;
};

// Section offsets of a built block, from its start, by section number.
struct DungeonBlockLayout {
    std::array<std::uint32_t, 15> sections{};
    // Where the content ends and the filler begins.
    std::uint32_t contentEnd = 0;
};

// The spec's item and shop tables replaced by one list per item pop type
// (0-14 item lists, 15-27 shop lists), named by every table: `rows` entries
// each, `normalShopRows` in the normal shop's, weight 1, kinds 1 + row +
// 200 * pop type.
void OneItemListPerPopType(DungeonBlockSpec& spec, int rows, int normalShopRows);

// Throws std::invalid_argument when the content does not fit the size or a
// table names a list that is not in its pool.
std::vector<std::uint8_t> BuildDungeonBlock(const DungeonBlockSpec& spec, DungeonBlockLayout* layout = nullptr);

}  // namespace sim
