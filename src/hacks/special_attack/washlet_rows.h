#pragma once

// The Washlet hacks' tables: custom items, seal-synthesis rows, seal
// transformations, trap values, section rows and drops.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_ring.h"
#include "items/original_item_staff.h"
#include "items/original_item_weapon.h"

namespace hacks::washlet_rows {

// --- Custom items, in registration order.
inline constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemRingSuichu>, 111},
    {MakeItem<items::OriginalItemWeaponGin>, 29},
    {MakeItem<items::OriginalItemStaffTakatobi>, 358},
    {MakeItem<items::OriginalItemStaffMizugame>, 379},
    {MakeItem<items::OriginalItemStaffMemawashi>, 382},
};

inline constexpr IdentifiedItem kStartingItems[] = {{399, 5}};

// --- Seal synthesis: the material gives its first seal to a weapon or a shield.
using game::TokushuGouseiRow;
inline constexpr std::uint32_t kPotsAndMonsters = TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kInPots;
inline constexpr std::uint32_t kPotsOnly = TokushuGouseiRow::kInPots;
constexpr TokushuGouseiRow SealRow(std::uint32_t flags, std::uint16_t material, std::uint16_t weaponSeal,
                                   std::uint16_t shieldSeal) {
    return {flags, material, {weaponSeal, 0, 0}, {shieldSeal, 0, 0}, 0};
}
inline constexpr TokushuGouseiRow kSealRows[] = {
    SealRow(kPotsAndMonsters, 399, 50, 50),
    SealRow(kPotsAndMonsters, 208, 92, 92),
    SealRow(kPotsAndMonsters, 217, 18, 18),
    SealRow(kPotsAndMonsters, 226, 19, 66),
    SealRow(kPotsOnly, 160 | TokushuGouseiRow::kMaterialBlessed, 7, 61),
};

// --- New items never stamped before.
struct KindChange {
    std::uint16_t from, to;
};
inline constexpr KindChange kFreshKindChanges[] = {{12, 2}, {69, 45}};

// --- Seal transformations of weapons and shields, by the first matching seal.
enum class SealEffect : std::uint8_t {
    kChangeKind,   // the item becomes the row's kind
    kFillSeals,    // the seal becomes the row's, and every free slot takes it
    kBecomeStaff,  // when the next slot holds kStaffPartner: the staff, its number raised
};
struct SealOutcome {
    std::uint16_t value;
    // Shields: the seal capacity after a kind change; 0 keeps it.
    std::uint8_t capacity = 0;
};
struct SealTransform {
    std::uint8_t seal;
    SealEffect effect;
    SealOutcome weapon, shield;
};
inline constexpr std::uint8_t kStaffPartner = 81;
inline constexpr SealTransform kSealTransforms[] = {
    {50, SealEffect::kChangeKind, {31}, {66, 3}},
    {92, SealEffect::kFillSeals, {37}, {81}},
    {18, SealEffect::kFillSeals, {19}, {66}},
    {95, SealEffect::kBecomeStaff, {379}, {379}},
};
// The staff's number: the item's number plus kStaffLeast plus a draw below kStaffSpread.
inline constexpr std::int32_t kStaffLeast = 2;
inline constexpr std::uint32_t kStaffSpread = 4;

// --- Floor start.
inline constexpr TrapField10Value kTrapValues[] = {{17, 100}, {32, 100}, {23, 50}, {5, 50}, {21, 50}};

// Section rows: the named columns set, the others kept.
inline constexpr std::size_t kSectionRowWords = 17;
using SectionRow = std::array<std::uint16_t, kSectionRowWords>;
using game::KeptRowWith;
using game::ZeroColumn;

enum class Section3 : std::uint8_t { kFill, kDefaultRows };
enum class MapVariant : std::uint8_t { kOff, kOn };
struct MapRows {
    SectionRow section4;
    Section3 section3;
    SectionRow section3Row;
    MapVariant variant;
};
// Washlet: floor numbers divisible by kMapCycle, and the others.
inline constexpr std::uint16_t kMapCycle = 4;
inline constexpr MapRows kCycleStartMap{KeptRowWith<kSectionRowWords>({ZeroColumn(7), {14, 32}, {15, 20}}),
                                        Section3::kDefaultRows, KeptRowWith<kSectionRowWords>({}), MapVariant::kOn};
inline constexpr MapRows kOtherFloorMap{KeptRowWith<kSectionRowWords>({ZeroColumn(7), {14, 2}, {15, 2}}),
                                        Section3::kFill,
                                        KeptRowWith<kSectionRowWords>({{9, 3}, {10, 3}, {11, 3}, {12, 3}, {13, 4}}),
                                        MapVariant::kOff};
// WashletSimple on every floor.
inline constexpr MapRows kSimpleMap{
    KeptRowWith<kSectionRowWords>({{4, 20}, {7, 12}, {14, 8}, {15, 8}}), Section3::kFill,
    KeptRowWith<kSectionRowWords>({ZeroColumn(6), ZeroColumn(7), ZeroColumn(8), ZeroColumn(9)}), MapVariant::kOn};

// The floor number as the floor byte 15C2 from this floor on, else kFloorByteOtherwise.
inline constexpr std::uint16_t kFloorByteFrom = 36;
inline constexpr std::uint16_t kFloorByteOtherwise = 1;

// Monster attacks: the staffs of the CHR site at 0x27525, then the level-1 list.
inline constexpr int kChrStaffLevel1 = 382;
inline constexpr int kChrStaffLevel2 = 365;
inline constexpr int kChrStaffRest = 369;
inline constexpr int kChrLevel1Kind = 362;

// Every new turn: each type's drop drawn from kTurnDropKinds, at its rate.
inline constexpr DrawnItemDrop kTurnDrops[] = {{181, 3}, {182, 64}, {183, 3}};
inline constexpr std::array<std::uint16_t, 5> kTurnDropKinds{84, 84, 84, 85, 85};

// WashletSimple.
inline constexpr RatedDrop kSimpleDrops[] = {{295, 371, 32}};
// Kind 390 takes a number below kDrawnNumberSpread.
inline constexpr std::uint16_t kDrawnNumberKind = 390;
inline constexpr std::uint32_t kDrawnNumberSpread = 3;
// A water jar in a shop from this current floor on, at a floor start, in kShopJarOdds of 256.
inline constexpr std::uint16_t kShopJarKind = 399;
inline constexpr std::uint16_t kShopJarFrom = 76;
inline constexpr std::uint32_t kShopJarOdds = 192;
inline constexpr std::int32_t kShopJarNumber = 10;

}  // namespace hacks::washlet_rows
