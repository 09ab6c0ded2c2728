/*
 * Lists the hacks of one menu category and writes them into the caller's table, passing the
 * caller's index on by reference.
 */
#include "hacks/easy/init_ctrl_easy.h"

#include "hacks/easy/cut_wavers.h"
#include "hacks/easy/easy.h"
#include "hacks/easy/easy2.h"
#include "hacks/easy/first_weapon.h"
#include "hacks/easy/ittidanketu_easy.h"
#include "hacks/easy/protected_bracelet.h"

namespace hacks {

namespace {

// Each leaf must stay between the open and close rows, and the leaves are listed in menu order.
constexpr hack::HackMenuRow kEasy[] = {
    hack::MenuOpen("Easy"),
    hack::MenuLeaf<VeyraHackEasy>(),
    hack::MenuLeaf<VeyraHackEasy2>(),
    hack::MenuLeaf<VeyraHackIttidanketuEasy>(),
    hack::MenuLeaf<VeyraHackFirstWeapon>(),
    hack::MenuLeaf<VeyraHackProtectedBracelet>(),
    hack::MenuLeaf<VeyraHackCutWavers>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlEasy(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kEasy); }

}  // namespace hacks
