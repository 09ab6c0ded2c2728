/*
 * Describes one menu category as a constant list of rows and passes it to the shared row writer.
 * Open and close rows form the nesting, and leaf rows bind hack classes at compile time. Each
 * class must therefore be included above.
 */
#include "hacks/seal_resonance/init_ctrl_seal_resonance.h"

#include "hacks/seal_resonance/no_seal.h"
#include "hacks/seal_resonance/no_seal_easy.h"
#include "hacks/seal_resonance/random_seal_effect.h"
#include "hacks/seal_resonance/seal16.h"
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon.h"
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon2.h"
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon_hard.h"
#include "hacks/seal_resonance/seal_attached_weapon/seal_attached_weapon_hard2.h"
#include "hacks/seal_resonance/seal_minus_one.h"
#include "hacks/seal_resonance/special_resonance.h"

namespace hacks {

namespace {

// Opens and closes must balance. NoSeal is both a submenu and a leaf inside it, and Hard and Hard2
// are listed before SealAttachedWeapon2.
constexpr hack::HackMenuRow kSealResonance[] = {
    hack::MenuOpen("Seal/Resonance"),
    hack::MenuLeaf<VeyraHackSeal16>(),
    hack::MenuOpen("NoSeal"),
    hack::MenuLeaf<VeyraHackNoSeal>(),
    hack::MenuLeaf<VeyraHackNoSealEasy>(),
    hack::MenuClose(),
    hack::MenuOpen("SealAttachedWeapon"),
    hack::MenuLeaf<VeyraHackSealAttachedWeapon>(),
    hack::MenuLeaf<VeyraHackSealAttachedWeaponHard>(),
    hack::MenuLeaf<VeyraHackSealAttachedWeaponHard2>(),
    hack::MenuLeaf<VeyraHackSealAttachedWeapon2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackSealMinusOne>(),
    hack::MenuLeaf<VeyraHackRandomSealEffect>(),
    hack::MenuLeaf<VeyraHackSpecialResonance>(),
    hack::MenuClose(),
};

}  // namespace

// Works on the caller's index through the reference.
void InitCtrlSealResonance(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kSealResonance); }

}  // namespace hacks
