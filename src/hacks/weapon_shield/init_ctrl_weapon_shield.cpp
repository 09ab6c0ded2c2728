/*
 * Lays out the "Weapon/Shield" menu as a flat constant table and hands it to the shared row
 * writer. Nesting comes from paired open and close rows, and each leaf names its hack class as a
 * template argument, which is why every hack header of the category is included here.
 */
#include "hacks/weapon_shield/init_ctrl_weapon_shield.h"

#include "hacks/weapon_shield/buguya.h"
#include "hacks/weapon_shield/change_shield.h"
#include "hacks/weapon_shield/change_sword.h"
#include "hacks/weapon_shield/chicken_race.h"
#include "hacks/weapon_shield/counter.h"
#include "hacks/weapon_shield/first_weapon_only.h"
#include "hacks/weapon_shield/jusou_only.h"
#include "hacks/weapon_shield/nyoibou.h"
#include "hacks/weapon_shield/nyoibou_easy.h"
#include "hacks/weapon_shield/one_handed_weapon.h"
#include "hacks/weapon_shield/shield_and_mattock.h"
#include "hacks/weapon_shield/syoumen.h"
#include "hacks/weapon_shield/weapon_and_shield_restriction.h"
#include "hacks/weapon_shield/yomino_mikogami.h"
#include "hacks/weapon_shield/yomino_minasoko.h"

namespace hacks {

namespace {

// Each MenuOpen needs its own MenuClose: the category closes on the last row, and "Yomi" and
// "Nyoibou" close after their two leaves each. A new hack needs its include above and a leaf
// between the right pair; a leaf put after a group's close belongs to the category again.
constexpr hack::HackMenuRow kWeaponOrShield[] = {
    hack::MenuOpen("Weapon/Shield"),
    hack::MenuLeaf<VeyraHackWeaponAndShieldRestriction>(),
    hack::MenuLeaf<VeyraHackShieldAndMattock>(),
    hack::MenuLeaf<VeyraHackChickenRace>(),
    hack::MenuLeaf<VeyraHackChangeShield>(),
    hack::MenuLeaf<VeyraHackChangeSword>(),
    hack::MenuOpen("Yomi"),
    hack::MenuLeaf<VeyraHackYominoMinasoko>(),
    hack::MenuLeaf<VeyraHackYominoMikogami>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackOneHandedWeapon>(),
    hack::MenuLeaf<VeyraHackCounter>(),
    hack::MenuOpen("Nyoibou"),
    hack::MenuLeaf<VeyraHackNyoibou>(),
    hack::MenuLeaf<VeyraHackNyoibouEasy>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackSyoumen>(),
    hack::MenuLeaf<VeyraHackFirstWeaponOnly>(),
    hack::MenuLeaf<VeyraHackJusouOnly>(),
    hack::MenuLeaf<VeyraHackBuguya>(),
    hack::MenuClose(),
};

}  // namespace

// The index goes on by reference, so the writer works on the caller's own running position and not
// on a copy.
void InitCtrlWeaponOrShield(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kWeaponOrShield); }

}  // namespace hacks
