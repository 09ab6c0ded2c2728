#pragma once

// Setters of constant operands in the game's MAIN, CHR and BACKPACK scripts.
// Each argument goes to its own sites; KeepValue leaves a site as it is and
// RestoreValue writes its pristine bytes back. Values are saturated to the
// site's width; script operands are big-endian unless a setter says
// otherwise.
//
// PatchScriptCD120, CD15E, CD172, CD1EF and CD20E change BACKPACK bytes that
// the equipment seal bonus reads back from the game.

#include "game/patches/patch_family.h"

namespace game {

void PatchScript6020(int a, int b, int c, int d);
void PatchScript5D5C(int a, int b);
void PatchScript5DA0(int a, int b);
void PatchScript5DE4(int a, int b);
void PatchScript5E28(int a, int b);
void PatchScript5E43(int a, int b);
void PatchScript5E86(int a, int b);
void PatchScript5ECB(int a, int b);
// a goes to 0x51A1, b to 0x519B.
void PatchScript51A1(int a, int b);
void PatchScript630A(int a);
void PatchScript5B23(int a);
// One value at both of its sites.
void PatchScriptCD120(int a);
void PatchScriptCD172(int a);
// a is a byte, b a u16.
void PatchScript62A9(int a, int b);
void PatchScript62C8(int a, int b);
void PatchScript613A(int a, int b, int c, int d);
void PatchScript2B508(int a);
void PatchScript7935(int a, int b);
void PatchScript7462(int a, int b);
// a, b, c are bytes; d is a u16 (a variable reference in the pristine script).
void PatchScript75CE(int a, int b, int c, int d);
void PatchScript60D0(int a);
// a is a u16 (a variable reference in the pristine script), written last.
void PatchScript5FB2(int a, int b, int c, int d);
// a and b are little-endian u16 words; c and d bytes.
void PatchScript5FBC(int a, int b, int c, int d);
void PatchScript6854(int a, int b);
void PatchScript5B59(int a, int b, int c);
void PatchScript5B93(int a, int b, int c);
void PatchScriptCD15E(int a, int b);
void PatchScript749B(int a, int b);
void PatchScript73F0(int a, int b);
void PatchScript736F(int a, int b, int c);
void PatchScript73A7(int a, int b, int c);
void PatchScriptCD1EF(int a);
void PatchScriptCD20E(int a);
void PatchScript7429(int a, int b);

// Script no-ops over 20 bytes at 0x583C for mode 2; any other mode restores.
void PatchScript583C(int mode);
// Script no-ops over 5 bytes at 0xA8D4 / 0xA8D9; off restores.
void PatchScriptA8D4(Switch state);
void PatchScriptA8D9(Switch state);

}  // namespace game
