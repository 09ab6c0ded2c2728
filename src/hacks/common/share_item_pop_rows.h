#pragma once

// The item tables of the two-sided item-sharing hacks: the shop filters of
// the weapon and the shield side, and the fillers of dungeon types 16 and 31
// built from them.
//
//   void SetItemPopControlData() override { hacks::FillItemPopData(itemPop, hacks::kShareItemWeaponSideRows); }

#include <cstdint>

#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

namespace share_item_pop_rows {

namespace ir = item_pop_rows;

constexpr std::int32_t kUraHakujaRows = 16;
// にぎりへんげの剣, 水がめ, しあわせの杖.
constexpr std::uint16_t kNigiriHengeSword = 17;
constexpr std::uint16_t kWaterJar = 399;
constexpr std::uint16_t kHappinessStaff = 353;

inline constexpr KindRangeEdit kWeaponSideShopDrops[] = {ir::DropKinds(44, 79)};
inline constexpr KindRangeEdit kShieldSideShopDrops[] = {ir::DropKinds(1, 43), ir::DropKinds(128, 145)};
inline constexpr KindRangeEdit kIttiShieldShopDrops[] = {ir::DropKinds(1, 43)};

}  // namespace share_item_pop_rows

// Shops without shields; shops without weapons, arrows and thrown items;
// dungeon type 31's shops without weapons.
inline constexpr ItemPopRow kWeaponSideShopFilter =
    item_pop_rows::ByKindRanges(kShopItemTables, share_item_pop_rows::kWeaponSideShopDrops);
inline constexpr ItemPopRow kShieldSideShopFilter =
    item_pop_rows::ByKindRanges(kShopItemTables, share_item_pop_rows::kShieldSideShopDrops);
inline constexpr ItemPopRow kIttiShieldSideShopFilter =
    item_pop_rows::ByKindRanges(kShopItemTables, share_item_pop_rows::kIttiShieldShopDrops);

// Fillers (FillItemPopData). Dungeon type 16: no shields on the floors and
// the normal shop of type 16 without them and without kind 17.
inline constexpr ItemPopRow kShareItemWeaponSideRows[] = {
    item_pop_rows::ForceEmpty(item_pop_tables::kShieldFloorTable),
    item_pop_rows::LoadDefaultTable(item_pop_tables::kNormalShop, share_item_pop_rows::kUraHakujaRows),
    item_pop_rows::Remove(kAllItemTables, share_item_pop_rows::kNigiriHengeSword),
    kWeaponSideShopFilter,
};
// No weapons on the floors; the normal shop of type 16 without weapons,
// arrows and thrown items.
inline constexpr ItemPopRow kShareItemShieldSideRows[] = {
    item_pop_rows::ForceEmpty(item_pop_tables::kWeaponFloorTable),
    item_pop_rows::LoadDefaultTable(item_pop_tables::kNormalShop, share_item_pop_rows::kUraHakujaRows),
    kShieldSideShopFilter,
};
// Dungeon type 31: the dungeon's own tables without some staffs and the
// water jar, しあわせの杖 at 10 on the floors and 5 in the shops, the shops
// filtered.
inline constexpr ItemPopRow kShareItemIttiWeaponSideRows[] = {
    item_pop_rows::LoadDefault(),
    item_pop_rows::Remove(kAllItemTables, share_item_pop_rows::kWaterJar),
    item_pop_rows::Remove(kAllItemTables, 362),  // とうめいの杖
    item_pop_rows::Remove(kAllItemTables, 367),  // 回復の杖
    item_pop_rows::PopNumber<10>(kFloorItemTables, share_item_pop_rows::kHappinessStaff),
    item_pop_rows::PopNumber<5>(kShopItemTables, share_item_pop_rows::kHappinessStaff),
    kWeaponSideShopFilter,
};
inline constexpr ItemPopRow kShareItemIttiShieldSideRows[] = {
    item_pop_rows::LoadDefault(),
    item_pop_rows::Remove(kAllItemTables, share_item_pop_rows::kWaterJar),
    item_pop_rows::Remove(kAllItemTables, 376),  // イカリの杖
    item_pop_rows::Remove(kAllItemTables, 377),  // オオイカリの杖
    item_pop_rows::Remove(kAllItemTables, 363),  // 倍速の杖
    item_pop_rows::PopNumber<10>(kFloorItemTables, share_item_pop_rows::kHappinessStaff),
    item_pop_rows::PopNumber<5>(kShopItemTables, share_item_pop_rows::kHappinessStaff),
    kIttiShieldSideShopFilter,
};

}  // namespace hacks
