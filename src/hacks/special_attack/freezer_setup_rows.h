#pragma once

// The Freezer classes' set-up as data: custom items, the refrigerator pot's
// draws, the renames, the seal conversions, the synthesis rows and the
// floor-start patches. FreezerSetupRules holds what Freezer2 does otherwise.

#include <array>
#include <cstdint>
#include <span>

#include "game/memory/patch_writers.h"
#include "game/records/item_texts.h"
#include "game/records/tokushu_gousei.h"
#include "game/util/random.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/special_attack/freezer_hero_rows.h"
#include "hacks/synthesis/synthesis_recipes.h"
#include "items/original_item_kairo.h"
#include "items/original_item_shield.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace freezer_setup_rows {

// Pot draws: {weight, output kind}; water draws: {weight, amount}.
using Draw = game::WeightedValue;

// A rename: the kind's texts, and for the frozen shield and the cold scroll
// the values given with them.
using RenameRow = item_properties::KindProperties;

inline constexpr std::uint16_t kWaterJarKind = 399;
inline constexpr std::uint16_t kReizoukoKind = 403;

// Registered before the pot, then after it; the cold circuit comes last.
inline constexpr ItemRegistrationRow kItemsBeforePot[] = {
    {MakeItem<items::OriginalItemWeaponKaenNyudo>, 15}, {MakeItem<items::OriginalItemWeaponIce>, 31},
    {MakeItem<items::OriginalItemWeaponIce2>, 16},      {MakeItem<items::OriginalItemWeaponFire2>, 35},
    {MakeItem<items::OriginalItemShieldKaenNyudo>, 74}, {MakeItem<items::OriginalItemShieldIce>, 76},
};
inline constexpr std::uint16_t kFuuinStaffKind = 360;
inline constexpr std::uint16_t kKairoKind = freezer_hero_rows::kWarmerKind;

// Freezer's draw is the 32-entry table by the low five bits, in runs.
inline constexpr Draw kFreezerPotDraws[] = {
    {16, 175}, {4, 59}, {2, 31}, {2, 76}, {1, 101}, {1, 89}, {6, kWaterJarKind},
};
inline constexpr Draw kFreezer2PotDraws[] = {
    {128, 175}, {32, 59}, {16, 31}, {16, 76}, {8, 196}, {4, 101}, {2, 89}, {1, 99}, {1, 103}, {48, kWaterJarKind},
};
inline constexpr Draw kFreezerWater[] = {{1, 6}};
inline constexpr Draw kFreezer2Water[] = {{16, 3}, {12, 4}, {12, 5}, {8, 6}};

// Freezer renames the first eight kinds, Freezer2 all of them.
inline constexpr RenameRow kRenames[] = {
    {59, {.strength = 7, .texts = {"凍土の盾", "とうどのたて", ""}, .sealCapacity = 6}},
    {89, {.texts = {"凍死の腕輪", "", ""}}},
    {101, {.texts = {"凍らずの腕輪", "こおらずのうでわ", "氷状態を防ぐ。"}}},
    {160, {.texts = {"あったか草", "あったかそう", ""}}},
    {178, {.texts = {"激アツ草", "げきあつそう", ""}}},
    {181, {.texts = {"あったか草", "あったかそう", ""}}},
    {196, {.texts = {"大寒波の巻物", "だいかんぱのまきもの", "部屋内の敵が氷状態になる。"}, .buy = 1200, .sell = 361}},
    {kWaterJarKind, {.texts = {"液体窒素の壺", "えきたいちっそのつぼ", ""}}},
    {150, {.texts = {"冷凍おにぎり", "れいとうおにぎり", "焼けばおいしいが、そのままだと歯が折れる。"}}},
    {99, {.texts = {"凍ぞくの腕輪", "", ""}}},
    {103, {.texts = {"パ凍れ！プキンの腕輪", "", ""}}},
};
inline constexpr std::size_t kFreezerRenameCount = 8;

// Seal conversions of unequipped weapons and shields, first match wins.
namespace recipes = synthesis_recipes;
inline constexpr recipes::Recipe kFreezerWeapons[] = {
    {recipes::Seal(37, 6), {recipes::ChangeKind(15), recipes::SetNumber(0)}},
    {recipes::Each({20, 3, 44, 42}).Kind(31), {recipes::ChangeKind(16), recipes::SetNumber(0)}},
};
inline constexpr recipes::Recipe kFreezerShields[] = {
    {recipes::Seal(81, 6), {recipes::ChangeKind(74), recipes::SetNumber(0)}},
    {recipes::Lead({{60, 0}, {66, 0}, {74, 85}}), 101},
    {recipes::Lead({{60, 0}, {66, 0}, {89, 0}}), 89},
};
inline constexpr recipes::Recipe kFreezer2Weapons[] = {
    {recipes::Seal(37, 6), {recipes::ChangeKind(15), recipes::SetNumber(0)}},
    {recipes::Seal(46, 3), {recipes::ChangeKind(31), recipes::SetNumber(0)}},
    {recipes::Each({20, 3, 44, 42}).Kind(31), {recipes::ChangeKind(16), recipes::SetNumber(0)}},
    {recipes::Seal(37, 4).Kind(35), {recipes::ChangeKind(15), recipes::SetNumber(0)}},
};
inline constexpr recipes::Recipe kFreezer2Shields[] = {
    {recipes::Seal(81, 6), {recipes::ChangeKind(74), recipes::SetNumber(0)}},
    {recipes::Seal(89, 3), {recipes::ChangeKind(76), recipes::SetNumber(0)}},
    {recipes::Lead({{60, 0}, {66, 0}, {74, 85}}), 101},
    {recipes::Lead({{60, 0}, {66, 0}, {89, 0}}), 89},
    {recipes::Lead({{74, 85}, {66, 0}}), 567},
};

// A seal-synthesis row of both containers.
constexpr game::TokushuGouseiRow SealRow(std::uint16_t material, std::array<std::uint16_t, 3> weapon,
                                         std::array<std::uint16_t, 3> shield) {
    return {game::TokushuGouseiRow::kInMonsters | game::TokushuGouseiRow::kInPots, material, weapon, shield, 0};
}
// Freezer's rows are the first three.
inline constexpr game::TokushuGouseiRow kSealRows[] = {
    SealRow(208, {37}, {81}),
    SealRow(224, {37}, {81}),
    {game::TokushuGouseiRow::kInPots, 196, {46}, {89}, 0},
    SealRow(kKairoKind, {37, 37}, {81, 81}),
    SealRow(569, {}, {95}),
};
inline constexpr std::size_t kFreezerSealRowCount = 3;

// Shield with the ring 87, shield or weapon with the hot grass 178.
inline constexpr std::uint16_t kFreezeRing = 87;
inline constexpr std::uint16_t kHotGrass = 178;
inline constexpr std::array<std::uint16_t, 4> kRingShieldSeals{81, 81, 60, 66};
inline constexpr std::array<std::uint16_t, 5> kGrassShieldSeals{81, 81, 81, 81, 81};
inline constexpr std::array<std::uint16_t, 5> kGrassWeaponSeals{37, 37, 37, 37, 37};

// Floor-start texts and bytes.
inline constexpr game::SiteText kTrapTexts[] = {
    {0x8954E, 8, "凍結ガス"},
    {0x8C256, 25, "気分が わるくなった！！！"},
};
inline constexpr game::SiteText kItemTexts[] = {
    {0x35D42, 25, "凍ってしまった！　　　　 "},
    {0x6697D, 22, "敵を凍らせることがある"},
    {0x66D8D, 22, "敵を凍らせることがある"},
    {0x66CB9, 18, "凍結時間が減る　　"},
    {0x6688C, 30, "氷タイプの敵に効く　　　　　　"},
};
// Their own game effects answer 0.
inline constexpr std::uint8_t kSilencedSeals[] = {37, 81};
inline constexpr std::uint16_t kKeep = game::kKeepRowWord;
inline constexpr std::uint16_t kSection4Row[] = {kKeep, kKeep, 0,     kKeep, kKeep, kKeep, kKeep, 0,    kKeep,
                                                 kKeep, kKeep, kKeep, kKeep, kKeep, 0,     0,     kKeep};
inline constexpr std::uint16_t kSection3Row[] = {200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 0, 3, 4, 10, 4, 4};
// The staff kind of the staff users' second and third level.
inline constexpr std::uint16_t kIceStaffKind = 375;

}  // namespace freezer_setup_rows

// What Freezer2 does otherwise than Freezer.
struct FreezerSetupRules {
    // Drawn as GetRandom() mod their total weight.
    std::span<const freezer_setup_rows::Draw> potDraws;
    // One entry: that amount, without a draw.
    std::span<const freezer_setup_rows::Draw> waterDraws;
    // A new refrigerator pot holds 3 plus GetRandom() mod this.
    std::uint32_t potCapacitySpread;
    std::span<const freezer_setup_rows::RenameRow> renames;
    synthesis_recipes::RecipeTable conversions;
    std::span<const game::TokushuGouseiRow> sealRows;
    ItemRegistrationRow kairo;
};

namespace freezer_setup_rows {

inline constexpr FreezerSetupRules kFreezerRules{
    kFreezerPotDraws,
    kFreezerWater,
    4,
    std::span(kRenames).first(kFreezerRenameCount),
    {kFreezerWeapons, kFreezerShields, synthesis_recipes::RecipeFinish::kAnySealsThenIdentified},
    std::span(kSealRows).first(kFreezerSealRowCount),
    {MakeItem<items::OriginalItemKairoKairo>, kKairoKind},
};
inline constexpr FreezerSetupRules kFreezer2Rules{
    kFreezer2PotDraws,
    kFreezer2Water,
    2,
    kRenames,
    {kFreezer2Weapons, kFreezer2Shields, synthesis_recipes::RecipeFinish::kAnySealsThenIdentified},
    kSealRows,
    {MakeItem<items::OriginalItemKairoKairo2>, kKairoKind},
};

}  // namespace freezer_setup_rows

}  // namespace hacks
