#pragma once

// The LevelDown rule set's tables: the starting kit, the kinds the floor's
// own items become, the kinds found later that stay, the guard's status for
// the ninjas, the kangaroos' held items and the pop rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks::level_down_rows {

// --- The starting kit: a cursed weapon and shield full of seals, two bracelets.
inline constexpr std::uint8_t kCursedKnown = game::ItemRecord::kFlagIdentified | game::ItemRecord::kFlagCursed;
inline constexpr std::size_t kKitSeals = 16;
struct KitEquipment {
    std::uint16_t kind;
    std::int32_t modifier;
    std::uint16_t sealCapacity;
    std::array<std::uint8_t, kKitSeals> seals;
};
inline constexpr KitEquipment kKitEquipment[] = {
    {36, 0, 16, {19, 21, 2, 46, 4, 41, 16, 52, 27, 24, 29, 47, 51, 51, 30}},
    {73, 99, 16, {86, 74, 95, 71, 89, 65, 93, 93, 93, 58, 58, 58, 61, 61, 61, 80}},
};
inline constexpr IdentifiedItem kKitBracelets[] = {{89}, {106}};

// --- Items generated with the floor: equipment and scrolls, then grass, staffs and pots.
inline constexpr std::array<std::uint16_t, 4> kFloorPaperKinds{200, 214, 259, 307};
inline constexpr std::array<std::uint16_t, 2> kFloorGrassKinds{161, 162};
inline constexpr std::uint32_t kConvertedPriceRise = 1000000;

// --- Items found later: what becomes of each kind 1-412.
enum class Found : std::uint8_t {
    kUntouched,    // outside the compared categories
    kKept,
    kTo631,
    kStaffEmptied,  // number 0
    kStaffRecharged,  // 4 + GetRandom() % 4
    kPotSealed,    // +97 = 0x08
    kPotTo389,     // kind 389, then as kPotSealed
};
inline constexpr std::uint16_t kDisallowedKind = 631;
inline constexpr std::uint16_t kSealedPot = 389;
inline constexpr std::uint8_t kSealedPotFlags = game::ItemRecord::kFlagCorrosionProof;
inline constexpr std::int32_t kRechargedLeast = 4;
inline constexpr std::uint32_t kRechargedRange = 4;

struct Kinds {
    std::uint16_t first;
    std::uint16_t last;
};
constexpr Kinds One(std::uint16_t kind) { return {kind, kind}; }
constexpr Kinds Run(std::uint16_t first, std::uint16_t last) { return {first, last}; }

inline constexpr Kinds kKeptWeapons[] = {One(9), One(16), One(21), One(30)};
inline constexpr Kinds kKeptShields[] = {One(60), One(62)};
inline constexpr Kinds kKeptBracelets[] = {Run(83, 88), One(90),  One(91),  One(92),  One(98),  One(100),
                                           One(101),    One(104), One(105), One(107), One(108), One(109)};
inline constexpr Kinds kKeptGrasses[] = {One(164), One(166), One(167), One(170), One(173),
                                         One(174), One(175), One(179), One(181)};
inline constexpr Kinds kKeptScrolls[] = {One(191), One(192), One(193),     One(196),
                                         One(199), One(201), Run(208, 211), Run(219, 224)};

// A category's kept kinds; every other kind of it is `others`.
struct Category {
    game::ItemClass itemClass;
    std::span<const Kinds> kept;
    Found others;
};
inline constexpr Category kCategories[] = {
    {game::ItemClass::kWeapon, kKeptWeapons, Found::kTo631},
    {game::ItemClass::kShield, kKeptShields, Found::kTo631},
    {game::ItemClass::kRing, kKeptBracelets, Found::kTo631},
    {game::ItemClass::kGrass, kKeptGrasses, Found::kTo631},
    {game::ItemClass::kScroll, kKeptScrolls, Found::kTo631},
    {game::ItemClass::kStaff, {}, Found::kStaffEmptied},
    {game::ItemClass::kTsubo, {}, Found::kTo631},
};
// Kinds with an outcome of their own, over their category's.
struct OwnOutcome {
    std::uint16_t kind;
    Found found;
};
inline constexpr OwnOutcome kOwnOutcomes[] = {
    {365, Found::kStaffRecharged}, {389, Found::kPotSealed}, {393, Found::kPotTo389}};

inline constexpr std::uint16_t kComparedKindEnd = 413;
inline constexpr auto kFoundByKind = [] {
    std::array<Found, kComparedKindEnd> found{};
    for (const Category& category : kCategories) {
        for (std::uint16_t kind = 1; kind < kComparedKindEnd; ++kind) {
            if (game::IsItemClassKind(category.itemClass, kind)) found[kind] = category.others;
        }
        for (const Kinds& kept : category.kept) {
            for (std::uint16_t kind = kept.first; kind <= kept.last; ++kind) found.at(kind) = Found::kKept;
        }
    }
    for (const OwnOutcome& own : kOwnOutcomes) found.at(own.kind) = own.found;
    return found;
}();
constexpr Found FoundOf(std::uint16_t kind) { return kind < kComparedKindEnd ? kFoundByKind[kind] : Found::kUntouched; }

// --- Monsters: the ninjas (family 124) renamed, the kangaroos (family 110) at level 3.
inline constexpr std::uint16_t kFirstNinjaType = 305;
inline constexpr std::uint16_t kLastNinjaType = 307;
inline constexpr game::FixedCharaName kGuardName{"炎を吐く盗賊番+"};
inline constexpr std::uint16_t kKangarooFamily = 110;
inline constexpr std::uint16_t kKangarooHoldingLevel = 3;
inline constexpr std::uint32_t kHoldingOdds = 128;
struct HeldItem {
    std::uint16_t kind;
    std::int32_t least;
    std::uint32_t range;  // 0: the number is `least`
};
inline constexpr std::array<HeldItem, 4> kKangarooItems{{{215, 0, 0}, {306, 0, 0}, {388, 3, 4}, {401, 3, 4}}};

// The guard (type 170) with routine words of 189 and 289, stored for the three ninjas.
namespace mse = monster_status_edits;
inline constexpr mse::Edit kNinjaStatus[] = {
    mse::Built(kFirstNinjaType, kLastNinjaType, 170),
    mse::Copy(mse::Words::k2, 189),
    mse::Copy(mse::Words::k10, 189),
    mse::Copy(mse::Words::k12, 189),
    mse::Copy(mse::Words::k16, 189),
    mse::Copy(mse::Words::k8, 289),
    mse::B(mse::Rec::kSleep, 0xFF),
    mse::W(mse::kWakeWord, mse::kNeverWakes),
    mse::Routine18(),
};
static_assert(mse::IsWellFormed(kNinjaStatus));
inline constexpr std::uint8_t kThiefDropRate = 3;

// --- Floor start: the item category weights and the shop columns, 0 or kept.
inline constexpr std::uint16_t kKeep = game::kKeepRowWord;
inline constexpr std::array<std::uint16_t, 15> kCategoryWeights{
    0, 0, kKeep, 0, 0, 0, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, 0, kKeep, kKeep};
inline constexpr std::array<std::uint16_t, 13> kShopColumns{0, 0, 0, kKeep, 0, kKeep, kKeep, kKeep,
                                                            0, kKeep, kKeep, kKeep, kKeep};

// --- Pop tables.
inline constexpr MonsterPopRow kNinjaRows[] = {CountedMonsterRow(80, 20, 5, 307)};
inline constexpr std::uint16_t kKangarooLevels[] = {1, 2, 3};
inline constexpr MonsterPopRow kKangarooRows[] = {
    CountedMonsterRow(10, 81, 3, 262), CountedMonsterRow(30, 41, 3, 263), CountedMonsterRow(50, 1, 3, 264)};

inline constexpr std::uint16_t kRemovedTraps[] = {6, 16, 34, 36, 28, 25, 26, 27, 17, 32, 18, 19, 11, 21, 33, 35};
inline constexpr TrapRow kAddedTraps[] = {CountedTrapRow(24, 1, 99, 150)};
inline constexpr TrapPopNumChange kTrapPopNumbers[] = {{30, PopNumFixed<5>}, {31, PopNumFixed<5>}};

}  // namespace hacks::level_down_rows
