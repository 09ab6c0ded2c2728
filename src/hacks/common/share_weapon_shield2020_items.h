#pragma once

// The item side of the MonsterPlus2020 group: the item weights of a floor
// start, the item-data and item-script patches every member writes there,
// and the builders of its item tables.
//
//   void Cds1Item() override {
//       share_weapon_shield2020::WriteItemWeights(share_weapon_shield2020::kWeaponSideWeights);
//       share_weapon_shield2020::Cds1ItemCommon();
//   }

#include <cstdint>

#include "hack/item_pop_control.h"
#include "hacks/common/item_weights.h"

namespace hacks::share_weapon_shield2020 {

// The weights of floor item tables 0-14 and of shop tables 15-27 (the normal
// shop first). Weapons and their shop, no shields.
inline constexpr ItemWeightRows kWeaponSideWeights{{20, 0, 5, 0, 0, 20, 50, 50, 0, 20, 20, 0, 0, 0, 0}, {250, 2}};
// Shields and their shop, no weapons.
inline constexpr ItemWeightRows kShieldSideWeights{{0, 20, 5, 0, 0, 20, 50, 50, 0, 20, 20, 0, 0, 0, 0}, {250, 0, 2}};
// Both, each shop at 1.
inline constexpr ItemWeightRows kBothSidesWeights{{10, 10, 5, 0, 0, 20, 50, 50, 0, 20, 20, 0, 0, 0, 0}, {250, 1, 1}};
// The normal shop's weight while the floor number is 1.
inline constexpr std::uint16_t kFirstFloorNormalShopWeight = 0;

// WriteItemWeightRows with the normal shop's weight of floor number 1 there.
void WriteItemWeights(const ItemWeightRows& weights);

// The item-data and item-script patches of each floor start, in order; two
// draws of 1-4 (4 and 4 on floor number 1) pick the GAMESEQ operands.
void Cds1ItemCommon();

// The rows every member's item tables hold: grass, bracelets, pots, scrolls
// and the normal shop, appended in that order, on all floors.
void SetItemPopControlDataCommon(hack::ItemPopControl& items);

// Whether the normal-shop rows of a side's builder weigh as listed or half
// (rounded down; the scroll of each side keeps its weight).
enum class ShopPops : std::uint8_t { kAsListed, kHalved };
// The weapon table, the weapons of the normal shop and the weapon shop.
void SetItemPopControlDataWeapon(hack::ItemPopControl& items, ShopPops shopPops);
// The shield table, the shields of the normal shop and the shield shop.
void SetItemPopControlDataShield(hack::ItemPopControl& items, ShopPops shopPops);

}  // namespace hacks::share_weapon_shield2020
