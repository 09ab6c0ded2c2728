/*
 * A compile-time table that describes where each part of a large data block begins and how long it
 * is, indexed by slot number. The constants name the slots that break the ordinary pattern, so
 * code walking the table can treat them apart. Offsets and sizes are both written out by hand and
 * must agree: from slot 0 to the end marker, the parts follow each other without gaps.
 */
#pragma once

// The module directory of the game's master data block, as the target build
// holds it: 100 slots {id, offset}, with each module's name and size.

#include <array>
#include <cstddef>
#include <cstdint>

namespace sim {

// Only id and offset belong to the directory entry, 8 bytes a slot; name and size are extra, so
// this struct can't be copied whole over the directory's bytes.
struct ModuleSlot {
    // Equals the slot number for slots 0-9 and 71-94, and is -1 for the rest, so -1 doesn't
    // identify a slot.
    std::int32_t id;
    std::uint32_t offset;  // from the start of the block; 0xFFFFFFFF for an empty slot
    // Check for null before making a string of it.
    const char* name;      // null for the unnamed slot 95, the end marker and empty slots
    std::uint32_t size;    // bytes up to the next slot's offset
};

// At 8 bytes a slot the directory takes 800 bytes, 0x320, which is just where slot 0's module
// begins.
constexpr std::size_t kModuleSlotCount = 100;
// The end marker also has id -1, no name and size 0, so only this offset tells an empty slot from
// it.
constexpr std::uint32_t kEmptySlotOffset = 0xFFFFFFFF;
// Slots 10-70 hold 32-byte map stubs: the name, then 16 bytes of 0xFF.
constexpr std::size_t kFirstMapStubSlot = 10;
// Inclusive: 70 - 10 + 1 = 61 stubs of 32 bytes fill 0x7A0 bytes, from 0x8E4A0 up to slot 71 at
// 0x8EC40.
constexpr std::size_t kLastMapStubSlot = 70;
// Slot 95 is 32 zero bytes; slot 96 marks the end of the block.
constexpr std::size_t kZeroSlot = 95;
// Its offset, 0xE7DC0, is therefore the block's length in bytes.
constexpr std::size_t kEndSlot = 96;

// The row's position is its slot number, so keep the order. A missing row still compiles and
// leaves a zeroed last slot, with id 0 and offset 0. Moving a module also changes the size before
// it: slot 1 at 0x780 plus 102144 gives slot 2's 0x19680.
inline constexpr std::array<ModuleSlot, kModuleSlotCount> kModuleDirectory = {{
    {0, 0x320, "SZUTEST", 1120},
    {1, 0x780, "MAIN", 102144},
    {2, 0x19680, "CHR", 210048},
    {3, 0x4CB00, "CHRDATA", 79904},
    {4, 0x60320, "ITEMDATA", 43040},
    {5, 0x6AB40, "ITEMMSG", 44992},
    {6, 0x75B00, "ITEM", 79712},
    {7, 0x89260, "TRAPDATA", 1184},
    {8, 0x89700, "TRAP", 19552},
    {9, 0x8E360, "EXT", 320},
    {-1, 0x8E4A0, "TESTMAP", 32},
    {-1, 0x8E4C0, "FMAP00", 32},
    {-1, 0x8E4E0, "FMAP00A", 32},
    {-1, 0x8E500, "FMAP01", 32},
    {-1, 0x8E520, "FMAP02", 32},
    {-1, 0x8E540, "FMAP04", 32},
    {-1, 0x8E560, "FMAP05", 32},
    {-1, 0x8E580, "FMAP06", 32},
    {-1, 0x8E5A0, "FMAP06A", 32},
    {-1, 0x8E5C0, "FMAP07", 32},
    {-1, 0x8E5E0, "FMAP08", 32},
    {-1, 0x8E600, "FMAP10", 32},
    {-1, 0x8E620, "FMAP10A", 32},
    {-1, 0x8E640, "FMAP11", 32},
    {-1, 0x8E660, "FMAP12", 32},
    {-1, 0x8E680, "FMAP13", 32},
    {-1, 0x8E6A0, "FMAP14", 32},
    {-1, 0x8E6C0, "FMAP15", 32},
    {-1, 0x8E6E0, "FMAP16", 32},
    {-1, 0x8E700, "FMAP17", 32},
    {-1, 0x8E720, "FMAP18", 32},
    {-1, 0x8E740, "FMAP19", 32},
    {-1, 0x8E760, "FMAP31", 32},
    {-1, 0x8E780, "FMAP40", 32},
    {-1, 0x8E7A0, "FMAP41", 32},
    {-1, 0x8E7C0, "FMAP41A", 32},
    {-1, 0x8E7E0, "FMAP42", 32},
    {-1, 0x8E800, "FMAP42A", 32},
    {-1, 0x8E820, "FMAP43", 32},
    {-1, 0x8E840, "FMAP44", 32},
    {-1, 0x8E860, "FMAP44A", 32},
    {-1, 0x8E880, "FMAP45", 32},
    {-1, 0x8E8A0, "FMAP46", 32},
    {-1, 0x8E8C0, "FMAP47", 32},
    {-1, 0x8E8E0, "FMAP48", 32},
    {-1, 0x8E900, "FMAP49", 32},
    {-1, 0x8E920, "FMAP50", 32},
    {-1, 0x8E940, "FMAP55", 32},
    {-1, 0x8E960, "FMAP60", 32},
    {-1, 0x8E980, "FMAP61", 32},
    {-1, 0x8E9A0, "FMAP70", 32},
    {-1, 0x8E9C0, "FMAP71", 32},
    {-1, 0x8E9E0, "FMAP71A", 32},
    {-1, 0x8EA00, "FMAP72", 32},
    {-1, 0x8EA20, "FMAP73", 32},
    {-1, 0x8EA40, "FMAP74", 32},
    {-1, 0x8EA60, "FMAP75", 32},
    {-1, 0x8EA80, "FMAP76", 32},
    {-1, 0x8EAA0, "FMAP77", 32},
    {-1, 0x8EAC0, "FMAP78", 32},
    {-1, 0x8EAE0, "FMAP80", 32},
    {-1, 0x8EB00, "FMAP90", 32},
    {-1, 0x8EB20, "FMAP91", 32},
    {-1, 0x8EB40, "FMAP92", 32},
    {-1, 0x8EB60, "FMAP93", 32},
    {-1, 0x8EB80, "FMAP94", 32},
    {-1, 0x8EBA0, "FMAP95", 32},
    {-1, 0x8EBC0, "FMAP96", 32},
    {-1, 0x8EBE0, "FMAP00R", 32},
    {-1, 0x8EC00, "FMAP48_2", 32},
    {-1, 0x8EC20, "BOTTOM", 32},
    {71, 0x8EC40, "SHOP", 12864},
    {72, 0x91E80, "HOUSE", 61408},
    {73, 0xA0E60, "TALK", 14336},
    {74, 0xA4660, "RANKING", 13632},
    {75, 0xA7BA0, "STARTUP", 1248},
    {76, 0xA8080, "NETWORK", 4384},
    {77, 0xA91A0, "MSGTBL", 160},
    {78, 0xA9240, "TITLE", 1824},
    {79, 0xA9960, "CAMP", 63232},
    {80, 0xB9060, "SELECT", 12544},
    {81, 0xBC160, "MESSAGE", 2016},
    {82, 0xBC940, "MAPDATA", 11200},
    {83, 0xBF500, "RMAP", 14240},
    {84, 0xC2CA0, "SMAP", 14240},
    {85, 0xC6440, "GAMESEQ", 26944},
    {86, 0xCCD80, "BACKPACK", 12960},
    {87, 0xD0020, "CAMPMSG", 160},
    {88, 0xD00C0, "EFFECT", 256},
    {89, 0xD01C0, "EFCNAME", 2624},
    {90, 0xD0C00, "SWEAT", 224},
    {91, 0xD0CE0, "DEBUG", 93568},
    {92, 0xE7A60, "DEBUGFMAP", 448},
    {93, 0xE7C20, "DEAD", 192},
    {94, 0xE7CE0, "INTRUDE", 192},
    {-1, 0xE7DA0, nullptr, 32},
    {-1, 0xE7DC0, nullptr, 0},
    {-1, 0xFFFFFFFF, nullptr, 0},
    {-1, 0xFFFFFFFF, nullptr, 0},
    {-1, 0xFFFFFFFF, nullptr, 0},
}};

}  // namespace sim
