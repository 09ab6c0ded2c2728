/*
 * Lays out one menu category as a flat constant table and hands it to the shared row writer.
 * Nesting comes from open and close rows around the leaves, and each leaf names its hack class as
 * a template argument. The headers are included for those classes, so a new entry needs both its
 * include and its leaf row.
 */
#include "hacks/same_probability/init_ctrl_same_probability.h"

#include "hacks/same_probability/all_item/all_item.h"
#include "hacks/same_probability/all_item/all_item_minus_ereki.h"
#include "hacks/same_probability/all_item/all_item_minus_ereki_s.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_es.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard2.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard2_es.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard2_hs.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard_es.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hard_hs.h"
#include "hacks/same_probability/all_item/all_item_minus_higi_ereki_hs.h"
#include "hacks/same_probability/no_perikan_no_ryo_item.h"
#include "hacks/same_probability/same_probability.h"
#include "hacks/same_probability/same_probability_easy.h"
#include "hacks/same_probability/same_probability_hard.h"

namespace hacks {

namespace {

// Each MenuOpen needs its own MenuClose, and the last close ends the category opened by the first
// row. The second row opens a submenu of the same name inside it, so the two equal rows are not a
// repeat. A leaf belongs to the innermost open menu: AllItem comes after the inner close and so
// sits directly under the category.
constexpr hack::HackMenuRow kSameProbability[] = {
    hack::MenuOpen("SameProbability"),
    hack::MenuOpen("SameProbability"),
    hack::MenuLeaf<VeyraHackSameProbability>(),
    hack::MenuLeaf<VeyraHackSameProbabilityEasy>(),
    hack::MenuLeaf<VeyraHackSameProbabilityHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackAllItem>(),
    hack::MenuOpen("AllItemMinusEreki"),
    hack::MenuLeaf<VeyraHackAllItemMinusEreki>(),
    hack::MenuLeaf<VeyraHackAllItemMinusEreki_s>(),
    hack::MenuClose(),
    hack::MenuOpen("AllItemMinusHigiEreki"),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiEreki>(),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiEreki_es>(),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiEreki_hs>(),
    hack::MenuClose(),
    hack::MenuOpen("AllItemMinusHigiErekiHard"),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiErekiHard>(),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiErekiHard_es>(),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiErekiHard_hs>(),
    hack::MenuClose(),
    hack::MenuOpen("AllItemMinusHigiErekiHard2"),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiErekiHard2>(),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiErekiHard2_es>(),
    hack::MenuLeaf<VeyraHackAllItemMinusHigiErekiHard2_hs>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackNoPerikanNoRyoItem>(),
    hack::MenuClose(),
};

}  // namespace

// The index is taken by reference, so the caller's own position is what the row writer works on.
void InitCtrlSameProbability(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kSameProbability); }

}  // namespace hacks
