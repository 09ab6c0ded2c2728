#include "hacks/cooperate/share_weapon_shield/share_weapon_shield.h"

#include <array>

#include "hacks/common/joined_arrays.h"
#include "hacks/common/share_item_pop_rows.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_weapon.h"

namespace hacks {

namespace {

namespace ir = item_pop_rows;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kShieldFloorTable;
using share_item_pop_rows::kUraHakujaRows;
using item_pop_tables::kWeaponFloorTable;

// Both sides' tables: scrolls, bracelets, staffs and three shops of type 16,
// four kinds removed, shop pop numbers and twelve pots on every floor.
constexpr auto kSwsCommonRows = JoinArrays(
    std::array{ir::LoadDefaultTable(7, kUraHakujaRows), ir::LoadDefaultTable(2, kUraHakujaRows),
               ir::LoadDefaultTable(9, kUraHakujaRows), ir::LoadDefaultTable(15, kUraHakujaRows),
               ir::LoadDefaultTable(21, kUraHakujaRows), ir::LoadDefaultTable(22, kUraHakujaRows)},
    kPairRemovedKinds,
    std::array{ir::PopNumber<300>(15, 388), ir::PopNumber<1>(15, 401), ir::PopNumber<200>(22, 388),
               ir::PopNumber<10>(22, 401), ir::AddOnAllFloors(kPotFloorTable, 388, 20)},
    kPairPotRows);

// The weapon side: weapons of type 16, 天の恵みの巻物 and its half of the
// staffs; the shield floor table written empty, shops without shields.
constexpr auto kSwsWeaponOwnRows = std::to_array<ItemPopRow>({
    ir::ForceEmpty(kShieldFloorTable),
    ir::LoadDefaultTable(0, kUraHakujaRows), ir::LoadDefaultTable(16, kUraHakujaRows),
    ir::Remove(kAllItemTables, 40), ir::Remove(kAllItemTables, 32), ir::Remove(kAllItemTables, 17),
    ir::Remove(kAllItemTables, 204), ir::Remove(kAllItemTables, 195), ir::Remove(kAllItemTables, 199),
    ir::Remove(kAllItemTables, 204), ir::Remove(kAllItemTables, 225), ir::Remove(kAllItemTables, 214),
    ir::Remove(kAllItemTables, 198), ir::Remove(kAllItemTables, 193),
    ir::PopNumber<55>(7, 192), ir::PopNumber<45>(7, 196), ir::PopNumber<40>(7, 197), ir::PopNumber<55>(7, 203),
    ir::PopNumber<110>(15, 192), ir::PopNumber<110>(15, 196), ir::PopNumber<500>(15, 203),
    ir::PopNumber<50>(15, 209), ir::PopNumber<40>(15, 213),
    ir::Remove(kAllItemTables, 354), ir::Remove(kAllItemTables, 360), ir::Remove(kAllItemTables, 355),
    ir::Remove(kAllItemTables, 369),
    ir::PopNumber<60>(9, 357), ir::PopNumber<60>(9, 358), ir::PopNumber<45>(9, 361),
    ir::PopNumber<110>(15, 357), ir::PopNumber<70>(15, 358), ir::PopNumber<30>(15, 361),
    kWeaponSideShopFilter,
});

// The shield side: the dungeon's own shield rows, 地の恵みの巻物 and the
// other staffs; the weapon floor table written empty, shops without
// weapons, arrows and thrown items.
constexpr auto kSwsShieldOwnRows = std::to_array<ItemPopRow>({
    ir::ForceEmpty(kWeaponFloorTable),
    ir::Remove(kAllItemTables, 203), ir::Remove(kAllItemTables, 192), ir::Remove(kAllItemTables, 196),
    ir::Remove(kAllItemTables, 197), ir::Remove(kAllItemTables, 203),
    ir::PopNumber<45>(7, 195), ir::PopNumber<50>(7, 199), ir::PopNumber<55>(7, 204), ir::PopNumber<35>(7, 225),
    ir::PopNumber<80>(15, 195), ir::PopNumber<80>(15, 199), ir::PopNumber<600>(15, 204),
    ir::Remove(kAllItemTables, 357), ir::Remove(kAllItemTables, 358), ir::Remove(kAllItemTables, 361),
    ir::PopNumber<40>(9, 354), ir::PopNumber<50>(9, 360), ir::PopNumber<35>(9, 355), ir::PopNumber<35>(9, 369),
    ir::PopNumber<30>(15, 354), ir::PopNumber<60>(15, 360), ir::PopNumber<60>(15, 355),
    ir::PopNumber<60>(15, 369),
    kShieldSideShopFilter,
});

// The rows of each list: tables loaded, kinds removed, pop numbers, pots;
// the forced table, loads, removals, pop numbers, removals, pop numbers and
// the shop filter.
static_assert(kSwsCommonRows.size() == 6 + 4 + 4 + 12);
static_assert(kSwsWeaponOwnRows.size() == 1 + 2 + 11 + 9 + 4 + 6 + 1);
static_assert(kSwsShieldOwnRows.size() == 1 + 5 + 7 + 3 + 8 + 1);

// Each side's filler: the family's common tables, then the side's own rows.
constexpr auto kSwsWeaponRows = JoinArrays(kSwsCommonRows, kSwsWeaponOwnRows);
constexpr auto kSwsShieldRows = JoinArrays(kSwsCommonRows, kSwsShieldOwnRows);

}  // namespace

void VeyraHackShareWeaponShieldWeapon::SetItemPopControlData() { FillItemPopData(itemPop, kSwsWeaponRows); }

void VeyraHackShareWeaponShieldShield::SetItemPopControlData() { FillItemPopData(itemPop, kSwsShieldRows); }

}  // namespace hacks
