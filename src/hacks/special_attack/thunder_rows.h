#pragma once

// The Thunder hack's tables: the kinds its item rules turn new items into,
// the bracelets it keeps, the techniques it takes, the drops and seal rows.

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/records/tokushu_gousei.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks::thunder_rows {

inline constexpr std::uint16_t kOnigiriRingKind = 111;

// --- Starting items; the second list in dungeon type 15 only.
inline constexpr IdentifiedItem kStartingItems[] = {{71}, {179}};
inline constexpr IdentifiedItem kHakujaStartingItems[] = {{134, 20}};

// --- Bracelets: their durability stays 0 in their dungeon type; those of
// dungeon type 16 are cursed when new.
struct DungeonBracelets {
    std::uint8_t dungeonType;
    std::array<std::uint16_t, 2> kinds;
};
inline constexpr DungeonBracelets kUraHakujaBracelets{game::kDungeonUraHakuja, {89, 99}};
inline constexpr DungeonBracelets kHakujaBracelets{game::kDungeonHakuja, {105, 99}};

// --- Scrolls.
// The fire scrolls: no blank scroll holds one, and each turns into a scroll
// of kTurnedScrolls (drawn by GetRandom & 1).
inline constexpr std::uint16_t kFireScrolls[] = {208, 219, 224};
inline constexpr std::array<std::uint16_t, 2> kTurnedScrolls{217, 220};
inline constexpr std::uint16_t kWetFireScrollBecomes = 220;
// Any other scroll turns, or else becomes a book, each by odds in 256.
inline constexpr std::uint32_t kScrollTurnOdds = 32;
inline constexpr std::uint32_t kScrollBookOdds = 32;
inline constexpr std::array<std::uint16_t, 4> kScrollBooks{262, 298, 264, 305};
// A shop's scroll at a floor start from this current floor on.
inline constexpr std::uint16_t kDeepShopBook = 327;
inline constexpr std::uint16_t kDeepShopBookFloor = 51;

// --- Gitan.
inline constexpr std::uint16_t kGitanPot = 400;
inline constexpr std::array<std::uint16_t, 5> kPotGitanBooks{262, 298, 264, 305, 327};
inline constexpr std::uint16_t kFloorStartGitanBook = 262;

// --- Weapons: kTurnedWeapon at a drawn odds once stamped, in dungeon type 15
// kHakujaWeapon at its odds, else one of the list.
inline constexpr std::uint16_t kKeptWeapons[] = {11, 23};
inline constexpr std::uint16_t kTurnedWeapon = 12;
inline constexpr std::uint32_t kTurnedWeaponOdds = 8;
inline constexpr std::uint16_t kHakujaWeapon = 36;
inline constexpr std::uint32_t kHakujaWeaponOdds = 6;
inline constexpr std::array<std::uint16_t, 12> kWeapons{8, 4, 31, 14, 13, 24, 7, 31, 14, 13, 24, 7};

// --- Shields: a shop's shield at a floor start, at its odds; in dungeon type
// 15 kHakujaShield at its odds; else one of the list.
inline constexpr std::uint32_t kShopShieldOdds = 50;
inline constexpr std::array<std::uint16_t, 6> kShopShields{51, 53, 54, 58, 59, 65};
inline constexpr std::uint16_t kHakujaShield = 63;
inline constexpr std::uint32_t kHakujaShieldOdds = 6;
inline constexpr std::array<std::uint16_t, 5> kShields{45, 46, 55, 75, 71};

// --- Staffs: kAlwaysThunderStaff always, others at the odds, become the
// thunder staff with kFewestCharges plus a draw below kChargeDraws.
inline constexpr std::uint16_t kThunderStaff = 366;
inline constexpr std::uint16_t kAlwaysThunderStaff = 365;
inline constexpr std::uint32_t kThunderStaffOdds = 32;
inline constexpr std::int32_t kFewestCharges = 4;
inline constexpr std::uint32_t kChargeDraws = 4;

// --- Techniques forgotten at every floor start.
inline constexpr std::uint16_t kFloorStartForgotten[] = {292, 293};

// --- The MAIN value by the bracelets of kind 98 worn: 0, 1, 2; more than that
// as none.
inline constexpr std::uint16_t kWornBracelet = 98;
inline constexpr std::array<std::uint8_t, 3> kMainAEBCByWorn{2, 4, 10};

// --- Floor start: columns 4 and 5 of every section-4 row.
inline constexpr auto kSection4Row = game::KeptRowWith<17>({{4, 16}, game::ZeroColumn(5)});

// --- Monster statuses at the floor start.
inline constexpr hack::SleepWakeRow kSleepRows[] = {hack::Always(297, hack::kAllFF)};
inline constexpr hack::TypeDrop kDrops[] = {
    {181, hack::FixedDrop(84, 3)},
    {182, hack::FixedDrop(84, 64)},
    {183, hack::FixedDrop(84, 3)},
};
// Every new turn: each type drops one of kTurnDropItems (drawn afresh) at its rate.
inline constexpr DrawnItemDrop kTurnDrops[] = {{286, 20}, {287, 3}, {288, 3}};
inline constexpr std::array<std::uint16_t, 2> kTurnDropItems{166, 172};

// --- Seal rows of the synthesis monsters: a material's seal for a weapon base
// and for a shield base.
constexpr game::TokushuGouseiRow MonsterSealRow(std::uint16_t material, std::uint16_t weaponSeal,
                                                std::uint16_t shieldSeal) {
    return {game::TokushuGouseiRow::kInMonsters, material, {weaponSeal, 0, 0}, {shieldSeal, 0, 0}, 0};
}
inline constexpr game::TokushuGouseiRow kSealRows[] = {
    MonsterSealRow(205, 11, 62), MonsterSealRow(222, 2, 0), MonsterSealRow(217, 0, 66),
    MonsterSealRow(305, 0, 66),  MonsterSealRow(133, 4, 0), MonsterSealRow(132, 3, 0),
    MonsterSealRow(84, 3, 0),
};

}  // namespace hacks::thunder_rows
