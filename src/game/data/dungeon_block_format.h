#pragma once

// The byte layout of a dungeon block: its header, its floor records and the
// sections the program reads. Shared by the parser and the tests' builder of
// blocks, so that each offset is written down once.

#include <array>
#include <cstdint>
#include <span>

namespace game {

// Layout of a dungeon block.
inline constexpr std::uint32_t kDungeonHeaderSize = 40;
// Bytes 36-49: seven u16 values whose low bytes are the header bytes.
inline constexpr std::uint32_t kDungeonHeaderBytesOffset = 36;
inline constexpr std::uint32_t kDungeonHeaderByteCount = 7;
// Bytes 50-79.
inline constexpr std::uint32_t kDungeonParameterOffset = 50;
inline constexpr std::uint32_t kDungeonParameterCount = 30;
inline constexpr std::uint32_t kDungeonFloorCountOffset = 80;
inline constexpr std::uint32_t kDungeonFloorTableOffset = 82;
inline constexpr std::uint32_t kDungeonFloorRecordSize = 38;
inline constexpr std::uint32_t kFloorRecordFloorNumberOffset = 4;

inline constexpr int kDungeonSectionCount = 15;

// Section numbers.
enum DungeonSection : int {
    kItemWeightSection = 1,
    kItemTableSection = 2,
    kSection3 = 3,
    kSection4 = 4,
    kSection5 = 5,
    kShopTableSection = 6,
    kSection7 = 7,
    kHouseListSection = 8,
    kMapVariantSection = 9,
    kSection10 = 10,
    kMonsterRowSection = 11,
    kTrapRowSection = 12,
    kHouseRowSection = 13,
    kSection14 = 14,
};

// The section of each header field at bytes 2, 4, ..., 28.
inline constexpr std::array<DungeonSection, 14> kDungeonHeaderFieldSections = {
    kItemWeightSection, kItemTableSection, kMonsterRowSection, kTrapRowSection, kHouseRowSection,
    kSection10,         kSection3,         kSection4,          kSection5,       kShopTableSection,
    kSection7,          kHouseListSection, kMapVariantSection, kSection14};

// Block position of the header field of section `section` (1-14).
constexpr std::uint32_t DungeonHeaderFieldOf(DungeonSection section) {
    for (std::uint32_t field = 0; field < kDungeonHeaderFieldSections.size(); ++field) {
        if (kDungeonHeaderFieldSections[field] == section) return 2 + 2 * field;
    }
    return 0;
}

// Bytes of a floor record.
inline constexpr std::uint32_t kFloorRecordCountPairsOffset = 10;
inline constexpr std::uint32_t kFloorRecordCountPairsSize = 8;
inline constexpr std::uint32_t kFloorRecordItemTableByte = 19;
inline constexpr std::uint32_t kFloorRecordShopTableByte = 23;

// A row table (sections 1, 3, 4, 5 and 7): n + 1 u16 row offsets, then n + 1
// rows of `width` bytes, where n is the largest value of the floor records'
// byte `recordByte`.
struct DungeonRowTable {
    DungeonSection section;
    std::uint32_t width;
    std::uint32_t recordByte;
};
// In the order of DungeonData's row maps.
inline constexpr std::array<DungeonRowTable, 5> kDungeonRowTables = {{
    {kSection3, 34, 21},
    {kSection4, 34, 20},
    {kItemWeightSection, 30, 18},
    {kSection5, 26, 22},
    {kSection7, 18, 24},
}};

// Item and shop tables (sections 2 and 6): pop types 0-14 are the item
// categories, 15-27 the normal shop and the 12 category shops.
inline constexpr int kItemCategoryCount = 15;
inline constexpr int kShopCategoryCount = 13;
inline constexpr int kPopTypeCount = kItemCategoryCount + kShopCategoryCount;
inline constexpr int kFirstShopPopType = kItemCategoryCount;
// Entries: item lists {u16 weight, u16 kind}, section-8 house lists {u16
// weight, u8 kind, u8 level}, section-9 lists {u16 weight, u8 value, u8 11}.
inline constexpr std::uint32_t kPopEntrySize = 4;
inline constexpr std::uint32_t kSection14EntrySize = 10;
inline constexpr std::uint32_t kMonsterRowSize = 6;
inline constexpr std::uint32_t kTrapRowSize = 4;
inline constexpr std::uint32_t kHouseRowSize = 6;
inline constexpr int kHouseListCount = 8;
// The longest lists read.
inline constexpr int kMostItemListEntries = 1500;
inline constexpr std::uint32_t kMostHouseListBytes = 1000;

// Every list and row ends with FF FF.
constexpr bool IsEndMark(std::uint8_t first, std::uint8_t second) { return first == 0xFF && second == 0xFF; }

}  // namespace game
