#pragma once

// SkillFlashing's tables: the learning table's rows, the prerequisites and
// chances of a learning try, and the item and floor-start values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hacks/skill/skill_flashing.h"

namespace hacks::skill_flashing_rows {

// The normal learning table, family by family and level by level.
inline constexpr SkillFlashRow kNormalFlashRows[] = {
    {73, 1, 312}, {73, 2, 312}, {73, 2, 313}, {73, 3, 312}, {73, 3, 313}, {73, 3, 333}, {74, 1, 312}, {74, 1, 291},
};

// A technique learned only by a hero who knows the required one.
struct Prerequisite {
    std::uint16_t technique;
    std::uint16_t required;
};
inline constexpr Prerequisite kPrerequisites[] = {
    {261, 260}, {272, 271}, {273, 272}, {275, 274}, {276, 275}, {278, 277}, {280, 279},
    {281, 329}, {285, 284}, {289, 288}, {290, 289}, {293, 292}, {295, 294}, {303, 302},
    {304, 303}, {310, 309}, {313, 312}, {330, 328}, {332, 331},
};

// A try of techniques first..last succeeds once in `oneIn` draws; a row of
// a family or level holds for that monster alone. The first row that holds
// gives the chance.
inline constexpr std::uint8_t kAnyFamily = 0;
inline constexpr std::uint8_t kAnyLevel = 0;
// A draw is still taken.
inline constexpr std::uint8_t kEveryTry = 1;
struct FlashChance {
    std::uint16_t first;
    std::uint16_t last;
    std::uint8_t family;
    std::uint8_t level;
    std::uint8_t oneIn;
};
constexpr FlashChance Ids(std::uint16_t first, std::uint16_t last, std::uint8_t oneIn) {
    return {first, last, kAnyFamily, kAnyLevel, oneIn};
}
constexpr FlashChance Id(std::uint16_t id, std::uint8_t oneIn) { return Ids(id, id, oneIn); }
constexpr FlashChance FromFamily(std::uint16_t id, std::uint8_t family, std::uint8_t oneIn) {
    return {id, id, family, kAnyLevel, oneIn};
}
constexpr FlashChance FromLevel(std::uint16_t id, std::uint8_t family, std::uint8_t level, std::uint8_t oneIn) {
    return {id, id, family, level, oneIn};
}
inline constexpr FlashChance kFlashChances[] = {
    Id(259, 16), Ids(265, 270, 16), Id(278, 16), Id(281, 16), Id(293, 16), Id(295, 16), Id(297, 16),
    Id(306, 16), Id(311, 16), Ids(330, 332, 16),
    Id(263, 32), Ids(324, 328, 32),
    Id(291, 4), Id(301, 4),
    Id(333, 6),
    FromLevel(312, 73, 1, 3), FromLevel(312, 73, 2, 2), FromLevel(312, 73, 3, kEveryTry), FromFamily(312, 73, 7),
    FromFamily(312, 74, 3), FromFamily(312, 75, 2), Id(312, 7),
    FromLevel(313, 73, 2, 3), FromLevel(313, 73, 3, 2), Id(313, 7),
    Ids(256, 333, 8),
};
// Ids outside the rows.
inline constexpr std::uint8_t kUnlistedOneIn = 7;

// Monsters of these families teach as level 1; others at most as kHighestFlashLevel.
inline constexpr std::uint8_t kLevelOneFamilies[] = {91, 94, 95};
inline constexpr std::uint8_t kHighestFlashLevel = 4;

// The learned technique's message: one space, then the padded name.
inline constexpr std::string_view kLearnedFormat = " {:10s}{:s}";
inline constexpr std::string_view kLearnedText = "を閃いた！";

// Seal capacities of new weapons and shields.
struct SealCapacityRow {
    std::array<std::uint16_t, 5> kinds;
    std::uint8_t capacity;
};
inline constexpr SealCapacityRow kSealCapacities[] = {
    {{4, 49}, 2},
    {{7, 13, 14, 24, 31}, 3},
    {{59}, 4},
};

// Kind 10's prices on every pass.
inline constexpr std::uint16_t kRepricedWeapon = 10;
inline constexpr std::uint32_t kRepricedBuyPrice = 55000;
inline constexpr std::uint32_t kRepricedSellPrice = 20000;

// The bracelet whose counters are held at 0 and 1.
inline constexpr std::uint16_t kPakorepuBracelet = 103;
inline constexpr std::uint16_t kPakorepuDurability = 0;
inline constexpr std::uint16_t kPakorepuAux = 1;

// Staff charges: none for this staff, else 2 plus a draw & 1.
inline constexpr std::uint16_t kChargelessStaff = 371;
inline constexpr std::int32_t kFewestCharges = 2;

// Pot sizes of new pots.
inline constexpr std::uint16_t kSmallPots[] = {390, 397, 401};
inline constexpr std::int32_t kSmallPotSize = 2;
inline constexpr std::int32_t kPotSize = 3;

// Seals an unequipped weapon or shield loses at a turn change.
inline constexpr std::uint8_t kStrippedSeals[] = {2, 6, 7, 8, 19, 23, 22, 5, 76, 60, 80, 58, 61};

// Cds1Item: the dungeon state's bytes from +398.
inline constexpr std::array<std::uint8_t, 30> kDungeonStateBytes{
    0x0A, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05,
    0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

// Cds1Map: word 2 of every section-4 row on these floor numbers.
inline constexpr std::uint16_t kFirstSection4Floor = 12;
inline constexpr std::uint16_t kLastSection4Floor = 9999;
inline constexpr std::size_t kSection4Word = 2;
inline constexpr std::uint16_t kSection4Value = 2;

}  // namespace hacks::skill_flashing_rows
