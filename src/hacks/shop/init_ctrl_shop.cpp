/*
 * Lists the shop hacks between a menu's opening row and its closing row, then passes them to the
 * shared row writer. The running index is taken by reference, so the caller sees where writing
 * stopped.
 */
#include "hacks/shop/init_ctrl_shop.h"

#include "hacks/shop/barter.h"
#include "hacks/shop/floor_is_shop.h"
#include "hacks/shop/kane_no_mouja.h"
#include "hacks/shop/money_no_tora.h"
#include "hacks/shop/torazuni_ikeruka.h"

namespace hacks {

namespace {

constexpr hack::HackMenuRow kShop[] = {
    hack::MenuOpen("Shop"),
    hack::MenuLeaf<VeyraHackFloorIsShop>(),
    hack::MenuLeaf<VeyraHackBarter>(),
    hack::MenuLeaf<VeyraHackKaneNoMouja>(),
    hack::MenuLeaf<VeyraHackTorazuniIkeruka>(),
    hack::MenuLeaf<VeyraHackMoneyNoTora>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlShop(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kShop); }

}  // namespace hacks
