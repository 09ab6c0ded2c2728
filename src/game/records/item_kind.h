#pragma once

// Item kinds (+336 of an item record, 1-639): their classes, the game's
// category codes and the names of the item pop tables.
//
//   if (IsStaff(record)) ...                          // the record's kind
//   if (IsItemClassKind(ItemClass::kArrow, kind)) ... // a bare kind number

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/records/record_field.h"

namespace game {

// Kinds that rules name.
struct ItemKind {
    // Scrolls that carry a second kind at +340.
    static constexpr std::uint16_t kWrittenScroll = 215;
    static constexpr std::uint16_t kWrittenScroll2 = 225;
    // Keeps the kind it had before in +406.
    static constexpr std::uint16_t kWetScroll = 226;
    static constexpr std::uint16_t kSynthesisPot = 397;
    // Holds water (amount at +404), not records.
    static constexpr std::uint16_t kWaterJar = 399;
    // A pile whose amount is its number.
    static constexpr std::uint16_t kGitanPile = 566;
};

// The kind sets that the tests below answer for. Ranges of the main classes
// and the smaller sets that rules name.
enum class ItemClass : std::uint8_t {
    kWeapon,        // 1-43
    kShield,        // 44-79
    kRing,          // 80-127, bracelets
    kTouteki,       // 128-145, thrown items
    kArrow,         // 128-137 and 139
    kKind138,       // 138
    kStone,         // 140-142
    kKind143To144,  // 143-144
    kKind145,       // 145
    kOnigiri,       // 146-155, rice balls
    kGrass,         // 156-189
    kScroll,        // 190-254
    kHigiBook,      // 255-350, technique books
    kStaff,         // 351-386
    kTsubo,         // 387-412, pots
    kErekiBox,      // 413-564
    kGitan,         // 565-566
    kKind568To569,  // 568-569
    kTrapItem,      // 570-605
    kKairo,         // 606-630, circuits
    kKind631To639,  // 631-639
    kSpecialWeapon,  // 9, 16, 21, 30
    kSpecialShield,  // 60, 62
    kListedWeapon,   // 11, 20, 22, 23, 25, 26, 38
    kStatusGrass,    // 173-175
};

// The kind table: every class is the union of its rows.
struct KindRange {
    ItemClass itemClass;
    std::uint16_t low;
    std::uint16_t high;
};

inline constexpr KindRange kKindRanges[] = {
    {ItemClass::kWeapon, 1, 43},
    {ItemClass::kShield, 44, 79},
    {ItemClass::kRing, 80, 127},
    {ItemClass::kTouteki, 128, 145},
    {ItemClass::kArrow, 128, 137},
    {ItemClass::kArrow, 139, 139},
    {ItemClass::kKind138, 138, 138},
    {ItemClass::kStone, 140, 142},
    {ItemClass::kKind143To144, 143, 144},
    {ItemClass::kKind145, 145, 145},
    {ItemClass::kOnigiri, 146, 155},
    {ItemClass::kGrass, 156, 189},
    {ItemClass::kScroll, 190, 254},
    {ItemClass::kHigiBook, 255, 350},
    {ItemClass::kStaff, 351, 386},
    {ItemClass::kTsubo, 387, 412},
    {ItemClass::kErekiBox, 413, 564},
    {ItemClass::kGitan, 565, 566},
    {ItemClass::kKind568To569, 568, 569},
    {ItemClass::kTrapItem, 570, 605},
    {ItemClass::kKairo, 606, 630},
    {ItemClass::kKind631To639, 631, 639},
    {ItemClass::kSpecialWeapon, 9, 9},
    {ItemClass::kSpecialWeapon, 16, 16},
    {ItemClass::kSpecialWeapon, 21, 21},
    {ItemClass::kSpecialWeapon, 30, 30},
    {ItemClass::kSpecialShield, 60, 60},
    {ItemClass::kSpecialShield, 62, 62},
    {ItemClass::kListedWeapon, 11, 11},
    {ItemClass::kListedWeapon, 20, 20},
    {ItemClass::kListedWeapon, 22, 23},
    {ItemClass::kListedWeapon, 25, 26},
    {ItemClass::kListedWeapon, 38, 38},
    {ItemClass::kStatusGrass, 173, 175},
};

static_assert(static_cast<unsigned>(ItemClass::kStatusGrass) < 32, "a class bit per kind fits 32 bits");

// The kind table as one bit per class for each kind, built from the rows.
inline constexpr std::size_t kItemKindLimit = 640;
inline constexpr auto kItemClassBits = [] {
    std::array<std::uint32_t, kItemKindLimit> bits{};
    for (const KindRange& range : kKindRanges) {
        for (std::uint32_t kind = range.low; kind <= range.high; ++kind) {
            bits[kind] |= std::uint32_t{1} << static_cast<unsigned>(range.itemClass);
        }
    }
    return bits;
}();

// The one lookup of the kind table.
constexpr bool IsItemClassKind(ItemClass itemClass, std::uint16_t kind) {
    return kind < kItemKindLimit && (kItemClassBits[kind] >> static_cast<unsigned>(itemClass) & 1) != 0;
}
// The same for the kind of a record buffer.
bool IsItemClass(ItemClass itemClass, ConstObjView record);

// The named tests, on a bare kind and on a record.
inline bool IsWeaponKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kWeapon, kind); }
inline bool IsShieldKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kShield, kind); }
inline bool IsWeaponOrShieldKind(std::uint16_t kind) { return IsWeaponKind(kind) || IsShieldKind(kind); }
inline bool IsRingKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kRing, kind); }
inline bool IsToutekiKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kTouteki, kind); }
inline bool IsArrowKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kArrow, kind); }
inline bool IsKind138(std::uint16_t kind) { return IsItemClassKind(ItemClass::kKind138, kind); }
inline bool IsStoneKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kStone, kind); }
inline bool IsKind143To144(std::uint16_t kind) { return IsItemClassKind(ItemClass::kKind143To144, kind); }
inline bool IsKind145(std::uint16_t kind) { return IsItemClassKind(ItemClass::kKind145, kind); }
inline bool IsOnigiriKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kOnigiri, kind); }
inline bool IsGrassKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kGrass, kind); }
inline bool IsScrollKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kScroll, kind); }
inline bool IsHigiBookKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kHigiBook, kind); }
inline bool IsStaffKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kStaff, kind); }
inline bool IsTsuboKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kTsubo, kind); }
inline bool IsErekiBoxKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kErekiBox, kind); }
inline bool IsGitanKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kGitan, kind); }
inline bool IsKind568To569(std::uint16_t kind) { return IsItemClassKind(ItemClass::kKind568To569, kind); }
inline bool IsTrapItemKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kTrapItem, kind); }
inline bool IsKairoKind(std::uint16_t kind) { return IsItemClassKind(ItemClass::kKairo, kind); }
inline bool IsKind631To639(std::uint16_t kind) { return IsItemClassKind(ItemClass::kKind631To639, kind); }
inline bool IsSpecialWeapon(std::uint16_t kind) { return IsItemClassKind(ItemClass::kSpecialWeapon, kind); }
inline bool IsSpecialShield(std::uint16_t kind) { return IsItemClassKind(ItemClass::kSpecialShield, kind); }
inline bool IsListedWeapon(std::uint16_t kind) { return IsItemClassKind(ItemClass::kListedWeapon, kind); }
inline bool IsStatusGrass(std::uint16_t kind) { return IsItemClassKind(ItemClass::kStatusGrass, kind); }

inline bool IsWeapon(ConstObjView record) { return IsItemClass(ItemClass::kWeapon, record); }
inline bool IsShield(ConstObjView record) { return IsItemClass(ItemClass::kShield, record); }
inline bool IsRing(ConstObjView record) { return IsItemClass(ItemClass::kRing, record); }
inline bool IsTouteki(ConstObjView record) { return IsItemClass(ItemClass::kTouteki, record); }
inline bool IsArrow(ConstObjView record) { return IsItemClass(ItemClass::kArrow, record); }
inline bool IsOnigiri(ConstObjView record) { return IsItemClass(ItemClass::kOnigiri, record); }
inline bool IsGrass(ConstObjView record) { return IsItemClass(ItemClass::kGrass, record); }
inline bool IsScroll(ConstObjView record) { return IsItemClass(ItemClass::kScroll, record); }
inline bool IsHigiBook(ConstObjView record) { return IsItemClass(ItemClass::kHigiBook, record); }
inline bool IsStaff(ConstObjView record) { return IsItemClass(ItemClass::kStaff, record); }
inline bool IsTsubo(ConstObjView record) { return IsItemClass(ItemClass::kTsubo, record); }
inline bool IsErekiBox(ConstObjView record) { return IsItemClass(ItemClass::kErekiBox, record); }
inline bool IsGitan(ConstObjView record) { return IsItemClass(ItemClass::kGitan, record); }
inline bool IsKind568To569Item(ConstObjView record) { return IsItemClass(ItemClass::kKind568To569, record); }
inline bool IsTrapItem(ConstObjView record) { return IsItemClass(ItemClass::kTrapItem, record); }
inline bool IsKairo(ConstObjView record) { return IsItemClass(ItemClass::kKairo, record); }

// +336 is the kind, or a written scroll (215, 225) carries it at +340.
bool IsItemKindWithWritten(ConstObjView record, std::uint16_t kind);

// The category code the game stores at +338 for a kind; 0 for kinds of no class.
std::uint16_t ItemCategoryOfKind(std::uint16_t kind);

// Kinds 0 and 640 up, and the separators 43, 44, 80, 128, 146, 156, 190,
// 255, 351, 387, 413, 565, 568 and 606, have no definition.
bool HasItemDefinition(int kind);

// Names of the item pop tables 0-27 (0-14 the floor tables by class, 15 the
// normal shop, 16-27 the shops of one class); empty for any other number.
std::string_view ItemPopTypeName(int popType);

// The pop types that an edit of a group code applies to (101-105 sets of
// tables, 106-120 one class: its floor table, the normal shop and its own
// shop where it has one); any other number stands for itself.
std::vector<int> ExpandItemPopTypes(int group);

}  // namespace game
