/*
 * Builds one branch of the hack menu as a flat list fixed at compile time and copies it into the
 * caller's table. The rows carry no parent or depth of their own here: the order of opening, leaf
 * and closing rows is what nests them. Each leaf names its hack as a type, which is why the header
 * of every listed class is included above.
 */
#include "hacks/cooperate/init_ctrl_cooperate.h"

#include "hacks/cooperate/share_dead.h"
#include "hacks/cooperate/share_floor_time_limit.h"
#include "hacks/cooperate/share_item/share_item3_grass.h"
#include "hacks/cooperate/share_item/share_item3_shield.h"
#include "hacks/cooperate/share_item/share_item3_weapon.h"
#include "hacks/cooperate/share_item/share_item4_scroll.h"
#include "hacks/cooperate/share_item/share_item4_shield.h"
#include "hacks/cooperate/share_item/share_item4_staff.h"
#include "hacks/cooperate/share_item/share_item4_weapon.h"
#include "hacks/cooperate/share_item/share_item_hard_shield.h"
#include "hacks/cooperate/share_item/share_item_hard_weapon.h"
#include "hacks/cooperate/share_item/share_item_shield.h"
#include "hacks/cooperate/share_item/share_item_short_shield.h"
#include "hacks/cooperate/share_item/share_item_short_weapon.h"
#include "hacks/cooperate/share_item/share_item_versus.h"
#include "hacks/cooperate/share_item/share_item_weapon.h"
#include "hacks/cooperate/share_state_shield.h"
#include "hacks/cooperate/share_state_weapon.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_weapon.h"

namespace hacks {

namespace {

// Each MenuOpen needs its own MenuClose, and the last close belongs to "Cooperate" itself. For
// example, the close after the four ShareItem leaves brings the list back to the outer level, so
// "ShareItemHard" opens beside "ShareItem"; without that close it would open inside it.
// ShareItemVersus, ShareDead and ShareFloorTimeLimit stand between closed groups and so hang
// directly under "Cooperate".
constexpr hack::HackMenuRow kCooperate[] = {
    hack::MenuOpen("Cooperate"),
    hack::MenuOpen("ShareItem"),
    hack::MenuLeaf<VeyraHackShareItemWeapon>(),
    hack::MenuLeaf<VeyraHackShareItemShield>(),
    hack::MenuLeaf<VeyraHackShareItemShortWeapon>(),
    hack::MenuLeaf<VeyraHackShareItemShortShield>(),
    hack::MenuClose(),
    hack::MenuOpen("ShareItemHard"),
    hack::MenuLeaf<VeyraHackShareItemHardWeapon>(),
    hack::MenuLeaf<VeyraHackShareItemHardShield>(),
    hack::MenuClose(),
    hack::MenuOpen("ShareItem3"),
    hack::MenuLeaf<VeyraHackShareItem3Weapon>(),
    hack::MenuLeaf<VeyraHackShareItem3Shield>(),
    hack::MenuLeaf<VeyraHackShareItem3Grass>(),
    hack::MenuClose(),
    hack::MenuOpen("ShareItem4"),
    hack::MenuLeaf<VeyraHackShareItem4Weapon>(),
    hack::MenuLeaf<VeyraHackShareItem4Shield>(),
    hack::MenuLeaf<VeyraHackShareItem4Scroll>(),
    hack::MenuLeaf<VeyraHackShareItem4Staff>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackShareItemVersus>(),
    hack::MenuLeaf<VeyraHackShareDead>(),
    hack::MenuOpen("ShareState"),
    hack::MenuLeaf<VeyraHackShareStateWeapon>(),
    hack::MenuLeaf<VeyraHackShareStateShield>(),
    hack::MenuClose(),
    hack::MenuOpen("ShareWeaponShield"),
    hack::MenuLeaf<VeyraHackShareWeaponShieldWeapon>(),
    hack::MenuLeaf<VeyraHackShareWeaponShieldShield>(),
    hack::MenuClose(),
    hack::MenuOpen("ShareWeaponShield2020"),
    hack::MenuLeaf<VeyraHackShareWeaponShield2020Weapon>(),
    hack::MenuLeaf<VeyraHackShareWeaponShield2020Shield>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackShareFloorTimeLimit>(),
    hack::MenuClose(),
};

}  // namespace

// The index goes on by reference, so the position is shared with the caller and not restarted for
// this category. No row count is stated here, so a leaf added to the list needs no change in this
// function.
void InitCtrlCooperate(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kCooperate); }

}  // namespace hacks
