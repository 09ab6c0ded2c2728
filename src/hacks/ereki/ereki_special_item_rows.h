#pragma once

// ErekiSpecialSynthesis's item world and monster tweaks as data: the kinds
// found items are drawn from, their odds and numbers, and the species rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/record_field.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/kind_rows.h"

namespace hacks::ereki_special_rows {

using game::CharaRecord;
using game::ItemClass;

// ---- Floor start: goods that may become a circuit or the チンタラ box.
inline constexpr ItemClass kCircuitGoods[] = {
    ItemClass::kRing, ItemClass::kGrass,  ItemClass::kStaff,   ItemClass::kScroll,
    ItemClass::kHigiBook, ItemClass::kTsubo, ItemClass::kOnigiri,
};
inline constexpr std::uint32_t kCircuitOdds = 32;
inline constexpr std::uint32_t kChintaraOdds = 2;
inline constexpr std::uint16_t kChintaraBox = 485;
// KairoKindByIndex: one of the 21 drawn circuits.
inline constexpr int kRandomCircuit = -1;

// ---- Gold equipment.
inline constexpr std::uint16_t kGoldSword = 28;
inline constexpr std::uint16_t kGoldShield = 67;
// Found equipment of a plus value from this on comes at +0.
inline constexpr std::int32_t kFirstDroppedPlus = 4;
struct GoldRow {
    ItemClass itemClass;
    ItemClass kept;
    std::uint16_t gold;
};
inline constexpr GoldRow kGoldRows[] = {
    {ItemClass::kWeapon, ItemClass::kSpecialWeapon, kGoldSword},
    {ItemClass::kShield, ItemClass::kSpecialShield, kGoldShield},
};

// Technique books of 鳥飛魔天の挑戦 become gold equipment.
inline constexpr std::uint8_t kBookDungeon = 22;
inline constexpr std::uint32_t kBookOdds = 80;
inline constexpr std::uint32_t kBookSwordOdds = 128;
inline constexpr std::uint32_t kBookShieldOdds = 2;

// At floor start gold equipment mostly becomes other goods, by r mod 7; 0 keeps it.
inline constexpr std::uint32_t kGoldChangeOdds = 192;
inline constexpr std::uint16_t kKeepKind = 0;
inline constexpr std::uint16_t kGoldChanges[] = {81, 81, 157, 352, 191, 389, kKeepKind};

// ---- Kinds drawn by class (index r mod count).
inline constexpr auto kBracelets = KindsOf<28>({{81, 101}, {103, 109}});
inline constexpr auto kShopGrasses = KindsOf<20>({{157, 163}, {166, 172}, {176, 177}, {179, 182}});
inline constexpr auto kGrasses =
    KindsOf<16>({{157, 163}, {166, 166}, {168, 169}, {171, 172}, {176, 177}, {179, 179}, {181, 181}});
inline constexpr auto kStaffs = KindsOf<25>({{352, 374}, {376, 377}});
inline constexpr auto kScrolls = KindsOf<32>({{191, 193}, {195, 206}, {208, 215}, {217, 225}});
inline constexpr auto kPots = KindsOf<14>({{388, 394}, {396, 402}});
inline constexpr std::uint16_t kBigRiceBall[] = {149};
inline constexpr std::uint16_t kWoodenArrow[] = {129};

// When a class row applies to a new item.
enum class ReshapeWhen : std::uint8_t {
    kAlways,
    kFloorStart,
    kFloorStartOrNotStatusGrass,
    kBundle,  // a number other than 1
};
// In dungeon type `type`, a byte draw below `odds` gives `kind` before the list.
struct TypeChance {
    std::uint8_t type = 0;
    std::uint32_t odds = 0;
    std::uint16_t kind = 0;
};
struct ReshapeRow {
    ItemClass from;
    ReshapeWhen when;
    std::span<const std::uint16_t> kinds;
    // Drawn from instead for goods with a price tag (place state 80).
    std::span<const std::uint16_t> shopKinds = {};
    DrawnNumber number = {};
    // A kind with a number of its own.
    std::uint16_t ownNumberKind = 0;
    DrawnNumber ownNumber = {};
    TypeChance chance = {};
};
inline constexpr ReshapeRow kReshapeRows[] = {
    {.from = ItemClass::kRing, .when = ReshapeWhen::kAlways, .kinds = kBracelets},
    {.from = ItemClass::kGrass, .when = ReshapeWhen::kFloorStartOrNotStatusGrass, .kinds = kGrasses,
     .shopKinds = kShopGrasses},
    {.from = ItemClass::kStaff, .when = ReshapeWhen::kAlways, .kinds = kStaffs, .number = {5, 3}},
    // ファイト一発: 奥技の巻物 one time in eight.
    {.from = ItemClass::kScroll, .when = ReshapeWhen::kAlways, .kinds = kScrolls, .chance = {33, 32, 194}},
    {.from = ItemClass::kTsubo, .when = ReshapeWhen::kAlways, .kinds = kPots, .number = {3, 4},
     .ownNumberKind = game::ItemKind::kSynthesisPot, .ownNumber = {2, 3}},
    {.from = ItemClass::kOnigiri, .when = ReshapeWhen::kFloorStart, .kinds = kBigRiceBall},
    {.from = ItemClass::kTouteki, .when = ReshapeWhen::kBundle, .kinds = kWoodenArrow, .number = {10, 6}},
};

// ---- Gitan: cursed by a byte draw below 128, else blessed by r mod 128 below 25.
inline constexpr std::uint32_t kGitanCurseOdds = 128;
inline constexpr std::uint32_t kGitanBlessDraw = 128;
inline constexpr std::uint32_t kGitanBlessOdds = 25;

// ---- Every item.
inline constexpr std::uint16_t kOldBigRiceBall = 148;
inline constexpr int kFullSealCapacity = 16;
inline constexpr std::uint16_t kDroppedSeal = 23;

// ---- Monsters, once they changed level or species.
enum class TweakEdit : std::uint8_t { kSpeed, kWord, kRoutine };
inline constexpr std::uint16_t kAnyLevel = 0;
struct MonsterTweakRow {
    std::uint16_t species;
    std::uint16_t level;
    TweakEdit edit;
    std::uint16_t value;
    // kWord only.
    game::ObjField<std::uint16_t> field = CharaRecord::kAngerCounter;
};
inline constexpr MonsterTweakRow kMonsterTweaks[] = {
    {25, 3, TweakEdit::kSpeed, 8},
    {25, 3, TweakEdit::kWord, 0xFFFF, CharaRecord::kAngerCounter},
    {35, kAnyLevel, TweakEdit::kWord, 0xFFFF, CharaRecord::kInvisibleCounter},
    {37, kAnyLevel, TweakEdit::kRoutine, 2},
    {45, kAnyLevel, TweakEdit::kWord, 2566, CharaRecord::kRoutineWords[8]},
};

// The companion 怪盗ペリカン: +364 follows +148 against the mark +498, ten a step.
inline constexpr std::uint16_t kPelicanCompanion = 66;
inline constexpr std::uint16_t kPelicanEnemy = 123;
inline constexpr std::int64_t kStrengthPerStep = 10;
// The hero's side regenerates HP.
inline constexpr std::uint16_t kFirstCompanion = 17;
inline constexpr std::uint16_t kLastCompanion = 71;
inline constexpr int kCompanionRegenRate = 1;

// ---- Other slots.
inline constexpr int kVeyraScriptValue = -100;
inline constexpr std::uint8_t kStartingBoxFlags = 1;
// 怪盗ペリカン levels 4's appearance weight (levels 1 to 3 as ErekiSynthesis).
inline constexpr int kPelicanLevel4Id = 304;

}  // namespace hacks::ereki_special_rows
