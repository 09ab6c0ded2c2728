#pragma once

// Patches of the game's character scripts (the CHR module of the master data
// block). Each value member writes its arguments, in its row's order, at
// fixed script operands; "list" members honour KeepValue and RestoreValue,
// direct members write every value as it is (saturated to the site).

#include <span>

#include "game/patches/patch_family.h"
#include "game/records/data_array.h"

namespace game {

// Every value member's row with its pristine values (PatchChr21C1C as one
// row per site it can select).
std::span<const PristineValueMember> ChrValueMembers();

// Direct members.
// Variables 0x700F and 0x700E (one value, five u8 sites).
void PatchChr2BBC1(int a);
// The 24-bit constants of variables 0x4801, 0x4803, 0x8803/0x8804 and three
// commands in the CHR, ITEM, SELECT and DEBUG modules (one value; the low
// three bytes of the value saturated to 32 bits).
void PatchMultiSite2BE71(int a);
void PatchChr2BF5A(int a);
void PatchChr2A458(int a, int b);
// b to the 0x52 commands into 0xB001, a to the 0x20 operations after them.
void PatchChr309AD(int a, int b);
// which = 99: v at 0x21C1C; which in 60..76: v at 0x21C33; else nothing.
void PatchChr21C1C(int which, int v);
void PatchChr2B16E(int a);

// Value-list members (KeepValue and RestoreValue are honoured, before any
// transform: a transformed marker is a plain value).
void PatchChr39097(int a);
void PatchChr243D3(int a, int b);
void PatchChr243B2(int a, int b, int c, int d);
void PatchChr23664(int a, int b);
void PatchChr23740(int a, int b, int c);
void PatchChr236B2(int a, int b, int c);
void PatchChr2619E(int a, int b, int c);
// a, b, c to both level chains.
void PatchChr39299(int a, int b, int c);
void PatchChr4C0A0(int a);
void PatchChr4C09C(int a);
void PatchChr3A22B(int a, int b, int c, int d);
void PatchChr39ACE(int a, int b, int c);
void PatchChr39AD2(int a, int b, int c);
// a, c, e: u8 sets of variable 0xB006; b, d, f: u16 sets of 0xB007.
void PatchChr1CCFB(int a, int b, int c, int d, int e, int f);
void PatchChr382E4(int a, int b, int c, int d);
void PatchChr25045(int a, int b, int c, int d);
void PatchChr3AB99(int a);
void PatchChr3AB95(int a);
void PatchChr4B987(int a, int b, int c);
void PatchChr1DDFD(int a);
void PatchChr3C86B(int a);
// Item kinds (u16).
void PatchChr1EE5A(int a);
void PatchChr20CCE(int a, int b, int c);
void PatchChr2247E(int a, int b, int c);
void PatchChr2717D(int a);
void PatchChr3A849(int a);
void PatchChr46A05(int a);
// The variable reference 0xB003 becomes the u16 constant a.
void PatchChr46A08(int a);
// Each value capped at 127.
void PatchChr1F413(int a, int b, int c);
void PatchChr39061(int a, int b, int c);
void PatchChr4C8B1(int a, int b, int c);
void PatchChr48025(int a);
void PatchChr3C86D(int a);
void PatchChr26199(int a, int b, int c);
void PatchChr25978(int a);
// One u16 value to three levels.
void PatchChr1EB59(int a);
void PatchChr47996(int a, int b, int c, int d, int e, int f);
// The third argument, a reference to variable 0xB006, becomes the u8
// constant b.
void PatchChr46BA7(int a, int b);
void PatchChr1CA90(int a, int b, int c);
void PatchChr1DB9D(int a);
void PatchChr1DFDA(int a, int b, int c);
void PatchChr1E382(int a, int b, int c);
void PatchChr1EA29(int a, int b, int c);
void PatchChr1F13C(int a, int b, int c, int d, int e, int f);
void PatchChr1F6B0(int a, int b, int c);
// 100 - a, 100 - b, 100 - c.
void PatchChr1F8F9(int a, int b, int c);
// b is not used.
void PatchChr20B43(int a, int b, int c, int d);
// a is not used.
void PatchChr21442(int a, int b, int c, int d);
void PatchChr220D6(int a, int b, int c, int d, int e, int f);
void PatchChr234BC(int a, int b, int c);
void PatchChr240B6(int a, int b, int c, int d);
void PatchChr24601(int a, int b, int c, int d);
void PatchChr26073(int a, int b, int c);
void PatchChr26F83(int a, int b, int c, int d, int e, int f);
void PatchChr272F9(int a, int b, int c, int d, int e, int f);
void PatchChr2786C(int a, int b, int c, int d, int e, int f);
void PatchChr3717B(int a, int b, int c, int d, int e, int f);
void PatchChr37E93(int a, int b, int c, int d);
void PatchChr38888(int a, int b, int c);
void PatchChr431F6(int a, int b);
void PatchChr43648(int a, int b, int c);
void PatchChr38DB9(int a, int b, int c, int d, int e, int f);
void PatchChr391E2(int a, int b, int c);
void PatchChr43D69(int a, int b, int c);
// The second chain receives 100 - b, 100 - d, 100 - f.
void PatchChr43E3D(int a, int b, int c, int d, int e, int f);
// Three chains of four levels: argument i to chain i % 3 at level i / 3.
void PatchChr39B43(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int l);
void PatchChr3AA81(int a);
void PatchChr3ABE2(int a, int b, int c, int d, int e, int f);
void PatchChr463FE(int a);
void PatchChr4678F(int a);
void PatchChr46C77(int a, int b);
// a, then 100 - b.
void PatchChr474FA(int a, int b);

// The item kinds of the first staff family's level chain (levels 1, 2 and the
// rest).
void PatchChr27525(int level1Kind, int level2Kind, int restKind);
// One kind drawn from each list (rest first, then level 2, then level 1; an
// empty list gives 0), then PatchChr27525.
void PatchChr27525Random(const Data::Array<int>& level1Kinds, const Data::Array<int>& level2Kinds,
                         const Data::Array<int>& restKinds);
// One kind drawn from the list, written at that level's site only.
void PatchChr27525Level1(const Data::Array<int>& kinds);
void PatchChr27540Level2(const Data::Array<int>& kinds);
void PatchChr27551Level3(const Data::Array<int>& kinds);

// The same for the second staff family.
void PatchChr27A9E(int level1Kind, int level2Kind, int restKind);
void PatchChr27A9ERandom(const Data::Array<int>& level1Kinds, const Data::Array<int>& level2Kinds,
                         const Data::Array<int>& restKinds);
void PatchChr27A9ELevel1(const Data::Array<int>& kinds);
void PatchChr27AB9Level2(const Data::Array<int>& kinds);
void PatchChr27ACALevel3(const Data::Array<int>& kinds);

}  // namespace game
