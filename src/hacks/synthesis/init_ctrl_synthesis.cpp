/*
 * Lists the synthesis hacks as menu rows and writes them into the hack table from a running index.
 * Each leaf takes its hack class as a template argument, so a new hack needs both an include and a
 * leaf here.
 */
#include "hacks/synthesis/init_ctrl_synthesis.h"

#include "hacks/synthesis/chaos_synthesis.h"
#include "hacks/synthesis/gold_set.h"
#include "hacks/synthesis/no_synthesis.h"
#include "hacks/synthesis/perikan_free.h"
#include "hacks/synthesis/security_perikan.h"
#include "hacks/synthesis/special_synthesis_plus.h"
#include "hacks/synthesis/special_synthesis_plus2.h"
#include "hacks/synthesis/special_synthesis_plus3.h"
#include "hacks/synthesis/variety_mix.h"

namespace hacks {

namespace {

// Opens and closes must pair up. The first MenuClose ends the inner menu, so VarietyMix and the
// leaves after it belong to the outer one.
constexpr hack::HackMenuRow kSynthesis[] = {
    hack::MenuOpen("Synthesis"),
    hack::MenuOpen("SpecialSynthesisPlus"),
    hack::MenuLeaf<VeyraHackSpecialSynthesisPlus>(),
    hack::MenuLeaf<VeyraHackSpecialSynthesisPlus2>(),
    hack::MenuLeaf<VeyraHackSpecialSynthesisPlus3>(),
    hack::MenuLeaf<VeyraHackGoldSet>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackVarietyMix>(),
    hack::MenuLeaf<VeyraHackChaosSynthesis>(),
    hack::MenuLeaf<VeyraHackSecurityPerikan>(),
    hack::MenuLeaf<VeyraHackPerikanFree>(),
    hack::MenuLeaf<VeyraHackNoSynthesis>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlSynthesis(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kSynthesis); }

}  // namespace hacks
