#pragma once

// The Fire hacks' tables: starting items, item and monster rules, the
// floor's item weights and section 5, the count words and the drops.

#include <array>
#include <cstdint>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/records/chara_records.h"
#include "game/records/item_data.h"
#include "game/records/item_record.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/keeper_rows.h"

namespace hacks::fire_rows {

inline constexpr std::uint16_t kKeep = game::kKeepRowWord;

// --- Both.
// The monster attack value of the main module.
inline constexpr std::uint16_t kMonsterAttackValue = 40;

// --- Fire: the hero.
inline constexpr IdentifiedItem kStartingItems[] = {{208}, {352}};
// From this current floor on the hero has no strength.
inline constexpr std::uint16_t kNoStrengthFrom = 2;
inline constexpr std::uint16_t kNoStrength = 0;
// The hero's strength limit on floor number 1, and on every other floor.
inline constexpr std::uint16_t kFirstFloorNumber = 1;
inline constexpr std::uint16_t kFirstFloorStrengthLimit = 99;
inline constexpr std::uint16_t kStrengthLimit = 0;

// --- Fire: items on every tick.
// From this current floor on the deep rows below apply too.
inline constexpr std::uint16_t kDeepFrom = 30;
inline constexpr std::uint16_t kAlwaysBlessed[] = {208, 224, 302, 303, 304};
inline constexpr std::uint16_t kDeepBlessed[] = {212};
// Staffs whose charges stay at kStaffCharges.
inline constexpr std::uint16_t kFixedChargeStaffs[] = {352};
inline constexpr std::uint16_t kDeepFixedChargeStaffs[] = {364, 356};
inline constexpr std::int32_t kStaffCharges = 2;
// Blessed at a floor start while neither blessed nor cursed.
inline constexpr std::uint16_t kBlessedAtFloorStart[] = {277, 278};

// --- Fire: new or changed items.
inline constexpr std::uint16_t kSealedKindFrom = 30;
inline constexpr std::uint16_t kSealedKindTo = 29;
inline constexpr std::uint8_t kAddedSeal = 20;
// Charges drawn as kDrawnChargesLeast + r(kDrawnChargesRange), then blessed.
inline constexpr std::uint16_t kDrawnChargeKinds[] = {365, 368};
inline constexpr std::int32_t kDrawnChargesLeast = 6;
inline constexpr std::uint32_t kDrawnChargesRange = 5;
inline constexpr std::uint16_t kNewBlessed[] = {105, 161, 177, 211, 213, 224};
// Items in place state 80 at a floor start: n in 256 of them take a kind of
// the draw's row, with its price.
inline constexpr std::uint32_t kState80Odds = 30;
struct State80Row {
    std::uint32_t lastDraw;
    std::uint16_t kind;
    std::uint32_t price;
};
inline constexpr State80Row kState80Rows[] = {{2, 567, 45000}, {5, 278, 50000}, {6, 277, 50000}};
inline constexpr std::uint32_t kState80Draws = 7;

// --- Fire: monsters.
using game::EnhanceFlag;
inline constexpr SpeciesStatusRow kMonsterStatuses[] = {
    {83, 1, {25, 0, 6, 4, 10}},       {83, 2, {60, 0, 10, 4, 10}},      {83, 3, {80, 0, 8, 4, 10}},
    {92, 1, {50, 8, 15, 2, 95}},      {92, 2, {75, 11, 15, 4, 1000}},   {92, 3, {100, 13, 20, 6, 1000}},
    {92, 4, {150, 15, 20, 6, 3600}},  {97, kAnyLevel, {60, 0, 0, 2, 10}}, {102, 1, {60, 0, 15, 4, 10}},
    {102, 2, {100, 0, 20, 4, 10}},    {102, 3, {135, 0, 20, 4, 10}},    {102, 4, {145, 0, 25, 4, 10}},
    {112, 1, {14, 6, 5, 4, 8}},       {112, 2, {40, 20, 8, 4, 10}},     {112, 3, {88, 27, 12, 4, 10}},
    {112, 4, {120, 58, 15, 4, 10}},
};
// Faster and of half the attack up to kEnhancedLastLevel.
inline constexpr std::uint16_t kEnhancedSpecies[] = {103, 120, 122};
inline constexpr std::uint16_t kEnhancedLastLevel = 3;
inline constexpr std::uint32_t kEnhanceFlags = EnhanceFlag::kSpeedUp | EnhanceFlag::kAttackHalf;

// --- Fire: floor tables.
inline constexpr std::array<std::uint16_t, game::kItemCategoryCount> kCategoryWeights{
    1, 1, 5, 5, 6, 20, 50, 50, 0, 35, 20, 0, 20, 0, 0};

// --- Fire2: the hero.
inline constexpr std::uint16_t kStartingWeapon = 2;
inline constexpr std::uint8_t kStartingWeaponSeal = 37;
// The ability the hero carries: that of the first type at level 1, of the
// second from level 2 on unless the hero's routine bytes say otherwise.
inline constexpr std::uint16_t kFirstLevel = 1;
inline constexpr int kFirstLevelAbility = 187;
inline constexpr int kLaterAbility = 1;
inline constexpr game::CharaChangeMode kAbilityMode = game::CharaChangeMode::kRoutine476From16;
inline constexpr std::uint8_t kOwnRoutine464 = 46;
inline constexpr std::uint8_t kOwnRoutine465 = 8;

// --- Fire2: floor tables.
inline constexpr std::array<std::uint16_t, game::kItemCategoryCount> kFire2CategoryWeights{
    10, 10, 5, 0, 0, 18, 50, 50, 0, 35, 15, 0, 15, 0, 0};
inline constexpr std::uint16_t kFire2Section5Fields[] = {200, 0, 0, 10, 0, 10, 1, 10, 0, 0, 10, 0, 0};
// The third count word.
inline constexpr std::array<std::uint16_t, 8> kFire2CountWords{kKeep, kKeep, 4, kKeep, kKeep, kKeep, kKeep, kKeep};
using hack::FixedDrop;
inline constexpr hack::TypeDrop kFire2Drops[] = {
    {262, FixedDrop(0, 0)}, {263, FixedDrop(0, 0)},    {264, FixedDrop(0, 0)},
    {295, FixedDrop(0, 0)}, {296, FixedDrop(166, 16)}, {297, FixedDrop(0, 0)},
};

}  // namespace hacks::fire_rows
