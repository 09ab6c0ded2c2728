#include "hacks/cooperate/share_item/share_item_hard.h"

#include <array>

#include "game/patches/chr_patches.h"
#include "hacks/common/share_item_pop_rows.h"
#include "hacks/cooperate/share_item/share_item_hard_shield.h"
#include "hacks/cooperate/share_item/share_item_hard_weapon.h"

namespace hacks {

namespace {

namespace ir = item_pop_rows;

// As ShareWeaponShield's, with the scroll shop in place of the staffs, no
// pot-shop weight for 保存の壺 and its floor weight 10.
constexpr auto kHardCommonRows = JoinItemPopRows(
    std::array{ir::LoadDefaultTable(7, kPairDefaultRows), ir::LoadDefaultTable(2, kPairDefaultRows),
               ir::LoadDefaultTable(15, kPairDefaultRows), ir::LoadDefaultTable(21, kPairDefaultRows),
               ir::LoadDefaultTable(22, kPairDefaultRows), ir::LoadDefaultTable(18, kPairDefaultRows)},
    kPairRemovedKinds,
    std::array{ir::PopNumber<300>(15, 388), ir::PopNumber<1>(15, 401), ir::PopNumber<10>(22, 401),
               ir::AddOnAllFloors(kPotTable, 388, 10)},
    kPairPotRows);

// Weapons of type 16 without 車輪のやいば and にぎりへんげの剣; the shield floor
// table written empty, shops without shields.
constexpr auto kHardWeaponOwnRows = std::to_array<ItemPopRow>({
    ir::ForceEmpty(1),
    ir::LoadDefaultTable(0, kPairDefaultRows), ir::LoadDefaultTable(16, kPairDefaultRows),
    ir::Remove(kAllItemTables, 32), ir::Remove(kAllItemTables, 17),
    kWeaponSideShopFilter,
});
// The weapon floor table written empty, shops without weapons, arrows and
// thrown items.
constexpr auto kHardShieldOwnRows = std::to_array<ItemPopRow>({
    ir::ForceEmpty(0),
    kShieldSideShopFilter,
});

// Each side's filler: the family's common tables, then the side's own rows.
constexpr auto kHardWeaponRows = JoinItemPopRows(kHardCommonRows, kHardWeaponOwnRows);
constexpr auto kHardShieldRows = JoinItemPopRows(kHardCommonRows, kHardShieldOwnRows);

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
