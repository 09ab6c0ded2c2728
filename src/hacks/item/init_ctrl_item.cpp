/*
 * Describes the item menu as one constant, flat list of rows and hands it to the shared menu
 * writer. Nesting is expressed by order alone: an open row starts a group, leaf rows fill it and a
 * close row ends it. Each leaf names its hack class as a template argument, so a new hack needs
 * both its header here and a leaf in the right group. Nothing is stored between calls; the
 * position in the table belongs to the caller.
 */
#include "hacks/item/init_ctrl_item.h"

#include "hacks/item/aladdin_god.h"
#include "hacks/item/aladdin_god_unforgivable.h"
#include "hacks/item/be_happy.h"
#include "hacks/item/blank_and_transcription.h"
#include "hacks/item/bunretsu_no_tsubo.h"
#include "hacks/item/change_loop.h"
#include "hacks/item/famine.h"
#include "hacks/item/famine_hard.h"
#include "hacks/item/gamble.h"
#include "hacks/item/grass_pot.h"
#include "hacks/item/hakushi.h"
#include "hacks/item/ii_item_denai.h"
#include "hacks/item/ikenie.h"
#include "hacks/item/important_item_only.h"
#include "hacks/item/item_plus.h"
#include "hacks/item/keep_item.h"
#include "hacks/item/malignant_grass.h"
#include "hacks/item/malignant_grass_hard.h"
#include "hacks/item/misunderstanding.h"
#include "hacks/item/nedan_shikibetsu.h"
#include "hacks/item/no_grass.h"
#include "hacks/item/no_guard.h"
#include "hacks/item/no_otogiri.h"
#include "hacks/item/one_page.h"
#include "hacks/item/permanence_item.h"
#include "hacks/item/plus.h"
#include "hacks/item/rainy.h"
#include "hacks/item/seitonzyun.h"
#include "hacks/item/shelf_life.h"
#include "hacks/item/state_of_bomb.h"
#include "hacks/item/stick_paper_arrow.h"
#include "hacks/item/taoshite_ubae.h"
#include "hacks/item/taoshite_ubae2.h"
#include "hacks/item/ten.h"
#include "hacks/item/torarete_tamaruka.h"
#include "hacks/item/ukenagashi_dungeon.h"
#include "hacks/item/utility_model.h"
#include "hacks/item/waver_item.h"

namespace hacks {

namespace {

// Seven open rows are matched by seven close rows, and the last close ends "Item" itself. Leaving
// one out would put the rows after it in the wrong group. Groups go at most one level below
// "Item". The "ItemPlus" group takes both of its classes from item_plus.h, so the number of leaves
// is larger than the number of hack headers.
constexpr hack::HackMenuRow kItem[] = {
    hack::MenuOpen("Item"),
    hack::MenuLeaf<VeyraHackPlus>(),
    hack::MenuLeaf<VeyraHackNoGuard>(),
    hack::MenuOpen("MalignantGrass"),
    hack::MenuLeaf<VeyraHackMalignantGrass>(),
    hack::MenuLeaf<VeyraHackMalignantGrassHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackPermanenceItem>(),
    hack::MenuLeaf<VeyraHackStateOfBomb>(),
    hack::MenuLeaf<VeyraHackImportantItemOnly>(),
    hack::MenuLeaf<VeyraHackStickPaperArrow>(),
    hack::MenuOpen("NoGrass"),
    hack::MenuLeaf<VeyraHackNoOtogiri>(),
    hack::MenuLeaf<VeyraHackNoGrass>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackBlankAndTranscription>(),
    hack::MenuLeaf<VeyraHackGrassPot>(),
    hack::MenuLeaf<VeyraHackKeepItem>(),
    hack::MenuLeaf<VeyraHackMisunderstanding>(),
    hack::MenuLeaf<VeyraHackWaverItem>(),
    hack::MenuOpen("Famine"),
    hack::MenuLeaf<VeyraHackFamine>(),
    hack::MenuLeaf<VeyraHackFamineHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackIkenie>(),
    hack::MenuOpen("ItemPlus"),
    hack::MenuLeaf<VeyraHackItemPlus>(),
    hack::MenuLeaf<VeyraHackItemPlusHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackBunretsuNoTsubo>(),
    hack::MenuLeaf<VeyraHackHakushi>(),
    hack::MenuLeaf<VeyraHackSeitonzyun>(),
    hack::MenuLeaf<VeyraHackUtilityModel>(),
    hack::MenuLeaf<VeyraHackChangeLoop>(),
    hack::MenuLeaf<VeyraHackUkenagashiDungeon>(),
    hack::MenuLeaf<VeyraHackBeHappy>(),
    hack::MenuLeaf<VeyraHackNedanShikibetsu>(),
    hack::MenuLeaf<VeyraHackTorareteTamaruka>(),
    hack::MenuLeaf<VeyraHackTen>(),
    hack::MenuOpen("TaoshiteUbae"),
    hack::MenuLeaf<VeyraHackTaoshiteUbae>(),
    hack::MenuLeaf<VeyraHackTaoshiteUbae2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackRainy>(),
    hack::MenuOpen("ArajinGod"),
    hack::MenuLeaf<VeyraHackAladdinGod>(),
    hack::MenuLeaf<VeyraHackAladdinGodUnforgivable>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackShelfLife>(),
    hack::MenuLeaf<VeyraHackOnePage>(),
    hack::MenuLeaf<VeyraHackIiItemDenai>(),
    hack::MenuLeaf<VeyraHackGamble>(),
    hack::MenuClose(),
};

}  // namespace

// The index goes through by reference, so a change made by the writer reaches the caller, which
// can go on from there with the next category.
void InitCtrlItem(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kItem); }

}  // namespace hacks
