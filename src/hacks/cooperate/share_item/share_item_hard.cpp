#include "hacks/cooperate/share_item/share_item_hard.h"

#include <array>

#include "game/patches/chr_patches.h"
#include "hacks/common/joined_arrays.h"
#include "hacks/common/share_item_pop_rows.h"
#include "hacks/cooperate/share_item/share_item_hard_shield.h"
#include "hacks/cooperate/share_item/share_item_hard_weapon.h"

namespace hacks {

namespace {

namespace ir = item_pop_rows;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kShieldFloorTable;
using share_item_pop_rows::kUraHakujaRows;
using item_pop_tables::kWeaponFloorTable;

// As ShareWeaponShield's, with the scroll shop in place of the staffs, no
// pot-shop weight for 保存の壺 and its floor weight 10.
constexpr auto kHardCommonRows = JoinArrays(
    std::array{ir::LoadDefaultTable(7, kUraHakujaRows), ir::LoadDefaultTable(2, kUraHakujaRows),
               ir::LoadDefaultTable(15, kUraHakujaRows), ir::LoadDefaultTable(21, kUraHakujaRows),
               ir::LoadDefaultTable(22, kUraHakujaRows), ir::LoadDefaultTable(18, kUraHakujaRows)},
    kPairRemovedKinds,
    std::array{ir::PopNumber<300>(15, 388), ir::PopNumber<1>(15, 401), ir::PopNumber<10>(22, 401),
               ir::AddOnAllFloors(kPotFloorTable, 388, 10)},
    kPairPotRows);

// Weapons of type 16 without 車輪のやいば and にぎりへんげの剣; the shield floor
// table written empty, shops without shields.
constexpr auto kHardWeaponOwnRows = std::to_array<ItemPopRow>({
    ir::ForceEmpty(kShieldFloorTable),
    ir::LoadDefaultTable(0, kUraHakujaRows), ir::LoadDefaultTable(16, kUraHakujaRows),
    ir::Remove(kAllItemTables, 32), ir::Remove(kAllItemTables, 17),
    kWeaponSideShopFilter,
});
// The weapon floor table written empty, shops without weapons, arrows and
// thrown items.
constexpr auto kHardShieldOwnRows = std::to_array<ItemPopRow>({
    ir::ForceEmpty(kWeaponFloorTable),
    kShieldSideShopFilter,
});

// The rows of each list: tables loaded, kinds removed, pop numbers, pots;
// the forced table, loads, removals and the shop filter.
static_assert(kHardCommonRows.size() == 6 + 4 + 3 + 12);
static_assert(kHardWeaponOwnRows.size() == 1 + 2 + 2 + 1);

// Each side's filler: the family's common tables, then the side's own rows.
constexpr auto kHardWeaponRows = JoinArrays(kHardCommonRows, kHardWeaponOwnRows);
constexpr auto kHardShieldRows = JoinArrays(kHardCommonRows, kHardShieldOwnRows);

}  // namespace

void VeyraHackShareItemHardWeapon::SetItemPopControlData() { FillItemPopData(itemPop, kHardWeaponRows); }

void VeyraHackShareItemHardShield::SetItemPopControlData() { FillItemPopData(itemPop, kHardShieldRows); }

void VeyraHackShareItemHard::Cds1MonsterAttack() {
    const int step = GetFloorStep30Random();
    game::PatchChr4C8B1(20 + step, 30 + step, 40 + step);
    game::PatchChr39061(10 + step, 20 + step, 30 + step);
    game::PatchChr39097(20);
    game::PatchChr1F413(20 + step, 30 + step, 35 + step);
}

}  // namespace hacks
