/*
 * Builds, at compile time, one list of table edits per role, which a hack hands to FillItemPopData
 * for its item pop tables. Each list names its kind ranges through ByKindRanges, so a range array
 * and the row list of the same role must be changed together. The load of the normal shop stands
 * ahead of the edits, because they work on the rows it brings in. Rows for single kinds come last
 * and refine what the ranges left behind.
 */
#pragma once

// The item tables of the ShareItem3 and ShareItem4 roles: the floor tables
// keep the game's rows (but those forced empty), the normal shop takes the
// dungeon's own rows through the role's filter, then the role's own steps.
//
//   void SetItemPopControlData() override { FillItemPopData(itemPop, kShareItem3WeaponItemRows); }

#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/common/share_item_pop_rows.h"

namespace hacks {

namespace share_item_x_rows {

namespace ir = item_pop_rows;

using item_pop_tables::kNormalShop;
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kWeaponFloorTable;

// Per role, the drops first, then the pop numbers of kept rows.
inline constexpr KindRangeEdit kShareItem3WeaponShop[] = {
    ir::DropKinds(44, 79), ir::DropKinds(190, 254),
    ir::MapKindsPop(80, 127, PopNumDividedBy<2>), ir::MapKindsPop(156, 189, PopNumDividedBy<3>)};
// A row of kind 100 with pop number 60 ends at 30, and one of kind 160 ends at 20. Kinds 44-79 and
// 190-254 are in no range, so they keep their numbers.
inline constexpr KindRangeEdit kShareItem3ShieldShop[] = {
    ir::DropKinds(1, 43), ir::DropKinds(128, 145), ir::DropKinds(351, 386),
    ir::MapKindsPop(80, 127, PopNumDividedBy<2>), ir::MapKindsPop(156, 189, PopNumDividedBy<3>)};
// The halvings, then the divisions.
inline constexpr KindRangeEdit kShareItem3GrassShop[] = {
    ir::MapKindsPop(190, 254, PopNumDividedBy<2>), ir::MapKindsPop(351, 386, PopNumDividedBy<2>),
    ir::MapKindsPop(1, 43, PopNumDividedBy<3>), ir::MapKindsPop(44, 79, PopNumDividedBy<3>),
    ir::MapKindsPop(128, 145, PopNumDividedBy<3>)};
// Kinds 80-127 are in no range here, so the bracelets 99, 103 and 105 are still present for the
// single-kind rows of kShareItem4WeaponItemRows.
inline constexpr KindRangeEdit kShareItem4WeaponShop[] = {
    ir::DropKinds(44, 79), ir::DropKinds(128, 145), ir::DropKinds(190, 254), ir::DropKinds(351, 386),
    ir::MapKindsPop(1, 43, PopNumTimesWrapping<4>)};
// Here 80-127 is dropped whole, so this role needs no bracelet rows of its own.
inline constexpr KindRangeEdit kShareItem4ShieldShop[] = {
    ir::DropKinds(1, 43), ir::DropKinds(80, 127), ir::DropKinds(156, 189), ir::DropKinds(190, 254),
    ir::DropKinds(351, 386), ir::MapKindsPop(44, 79, PopNumTimesWrapping<2>)};
// The first four drops join up to cover 1-145 without a gap. Kinds 156-189 are in no range and
// stay, while a 190-254 row of 20 becomes 80.
inline constexpr KindRangeEdit kShareItem4ScrollShop[] = {
    ir::DropKinds(1, 43), ir::DropKinds(44, 79), ir::DropKinds(80, 127), ir::DropKinds(128, 145),
    ir::DropKinds(351, 386), ir::MapKindsPop(190, 254, PopNumTimesWrapping<4>)};
// Unlike the scroll list this one does not name 128-145, so those kinds stay in the shop.
inline constexpr KindRangeEdit kShareItem4StaffShop[] = {
    ir::DropKinds(1, 43), ir::DropKinds(44, 79), ir::DropKinds(80, 127), ir::DropKinds(190, 254),
    ir::MapKindsPop(351, 386, PopNumTimesWrapping<3>)};

// とうぞくの腕輪, パコレプキンの腕輪, たかとびの腕輪, 強化の壺, 祝福の壺.
constexpr std::uint16_t kThiefBracelet = 99;
constexpr std::uint16_t kPakorepukinBracelet = 103;
constexpr std::uint16_t kHighJumpBracelet = 105;
// Both pots, 390 and 401, lie above 386, the highest kind in the ranges, so a role that wants one
// gone needs a Remove row for it.
constexpr std::uint16_t kStrengtheningPot = 390;
constexpr std::uint16_t kBlessingPot = 401;

}  // namespace share_item_x_rows

inline constexpr ItemPopRow kShareItem3WeaponItemRows[] = {
    item_pop_rows::ForceEmpty(share_item_x_rows::kShieldFloorTable),
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem3WeaponShop),
};
inline constexpr ItemPopRow kShareItem3ShieldItemRows[] = {
    item_pop_rows::ForceEmpty(share_item_x_rows::kWeaponFloorTable),
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem3ShieldShop),
};
// No table is forced empty for this role, so both floor tables keep the game's rows and the shop
// alone changes.
inline constexpr ItemPopRow kShareItem3GrassItemRows[] = {
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem3GrassShop),
};
// The ranges leave the bracelets at the dungeon's own numbers, and the rows after them remove 103
// and give 99 and 105 the numbers 2 and 10.
inline constexpr ItemPopRow kShareItem4WeaponItemRows[] = {
    item_pop_rows::ForceEmpty(share_item_x_rows::kShieldFloorTable),
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem4WeaponShop),
    item_pop_rows::Remove(share_item_x_rows::kNormalShop, share_item_x_rows::kPakorepukinBracelet),
    item_pop_rows::PopNumber<2>(share_item_x_rows::kNormalShop, share_item_x_rows::kThiefBracelet),
    item_pop_rows::PopNumber<10>(share_item_x_rows::kNormalShop, share_item_x_rows::kHighJumpBracelet),
    item_pop_rows::Remove(share_item_x_rows::kNormalShop, share_item_x_rows::kStrengtheningPot),
};
inline constexpr ItemPopRow kShareItem4ShieldItemRows[] = {
    item_pop_rows::ForceEmpty(share_item_x_rows::kWeaponFloorTable),
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem4ShieldShop),
    item_pop_rows::Remove(share_item_x_rows::kNormalShop, share_item_x_rows::kStrengtheningPot),
};
// Both floor tables are emptied, since this role has neither weapons nor shields. Pot 401 goes,
// but 390 stays, the reverse of the two ShareItem4 lists above.
inline constexpr ItemPopRow kShareItem4ScrollItemRows[] = {
    item_pop_rows::ForceEmpty(share_item_x_rows::kWeaponFloorTable),
    item_pop_rows::ForceEmpty(share_item_x_rows::kShieldFloorTable),
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem4ScrollShop),
    item_pop_rows::Remove(share_item_x_rows::kNormalShop, share_item_x_rows::kBlessingPot),
};
inline constexpr ItemPopRow kShareItem4StaffItemRows[] = {
    item_pop_rows::ForceEmpty(share_item_x_rows::kWeaponFloorTable),
    item_pop_rows::ForceEmpty(share_item_x_rows::kShieldFloorTable),
    item_pop_rows::LoadDefaultTable(share_item_x_rows::kNormalShop),
    item_pop_rows::ByKindRanges(share_item_x_rows::kNormalShop, share_item_x_rows::kShareItem4StaffShop),
    item_pop_rows::Remove(share_item_x_rows::kNormalShop, share_item_x_rows::kBlessingPot),
};

}  // namespace hacks
