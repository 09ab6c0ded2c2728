/*
 * Lays out one branch of the hack menu as a flat row table and hands it to the shared menu table
 * on request. Nesting exists only through the order of the rows: what stands between an open row
 * and its matching close row belongs to that submenu.
 */
#include "hacks/special_attack/init_ctrl_special_attack.h"

#include "hacks/special_attack/fire.h"
#include "hacks/special_attack/fire2.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "hacks/special_attack/gom_is_god.h"
#include "hacks/special_attack/special_attack.h"
#include "hacks/special_attack/thunder.h"
#include "hacks/special_attack/washlet.h"
#include "hacks/special_attack/washlet_simple.h"

namespace hacks {

namespace {

// Four opens need four closes; the last one ends SpecialAttack itself, right after Freezer's.
constexpr hack::HackMenuRow kSpecialAttack[] = {
    hack::MenuOpen("SpecialAttack"),
    hack::MenuLeaf<VeyraHackSpecialAttack>(),
    hack::MenuOpen("Fire"),
    hack::MenuLeaf<VeyraHackFire>(),
    hack::MenuLeaf<VeyraHackFire2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackThunder>(),
    hack::MenuLeaf<VeyraHackGomIsGod>(),
    hack::MenuOpen("Washlet"),
    hack::MenuLeaf<VeyraHackWashlet>(),
    hack::MenuLeaf<VeyraHackWashletSimple>(),
    hack::MenuClose(),
    hack::MenuOpen("Freezer"),
    hack::MenuLeaf<VeyraHackFreezer>(),
    hack::MenuLeaf<VeyraHackFreezer2>(),
    hack::MenuClose(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlSpecialAttack(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kSpecialAttack); }

}  // namespace hacks
