#pragma once

// Patches of the main script (MAIN), the game-sequence script (GAMESEQ), the
// trap scripts (TRAP), the map word lists (RMAP, SMAP) and the backpack
// script (BACKPACK) of the master data block.

#include <cstdint>
#include <span>
#include <string_view>

#include "game/patches/patch_family.h"
#include "game/records/data_array.h"

namespace game {

// MAIN 0xA8B2 made to pass at once (the fast hunger of late turns).
inline constexpr FixedBytesSite kMainA8B2Fast[] = {
    {DataOffset{0xA8B2}, {0x1F, 0xB0, 0x0A, 0x00, 0x01, 0x06, 0x06, 0x06}}};

std::span<const PristineValueMember> MainModuleValueMembers();
// The stated pristine bytes of the switch and special members' sites.
std::span<const PristineBytes> MainModulePristineBytes();

// The constants of the tests of variables 0xB002 and 0xB801 (one value).
void PatchMainD0C9(int a);
// The sets of variables 0xB008 (a) and 0xB009 (b).
void PatchMain598D(int a, int b);
// The set of variable 0xB003, a signed byte.
void PatchMainA92C(int a);
// The set of variable 0xB003, a signed 16-bit constant.
void PatchMainA949(int a);
// Three 0x22 operations (one value); KeepValue and RestoreValue are honoured.
void PatchMain877C(int a);
// The 0x52 command into 0xB003 (a) and the test after it (b); KeepValue and
// RestoreValue are honoured.
void PatchMain789D(int a, int b);
// The arguments of three 0x34 commands (one value).
void PatchMainC9A8(int a);
// The turn thresholds of the three tests of variable 0xB800.
void SetFloorTurnThresholds(int a, int b, int c);
// The 0x20 operation on variable 0x7000.
void PatchGameSeqC8AD4(int a);
// The two sets of variable 0xF0F6 and the work area's word at +0x405EC (one
// value).
void PatchGameSeqC72D4(int a);
// The first argument of a short call.
void PatchGameSeqC9EDA(int a);
// The word of key 0x0D (C2500) or 0x0C (C24FC) in four key-word lists.
void PatchMapWordsC2500(int a);
void PatchMapWordsC24FC(int a);

// The constants of the test of variable 0xB006 and its second term become 38.
void PatchMain105AC(bool on);
// The sets of variable 0xB004 (a, b), the 0x52 command into 0xB003 (c), and
// the kind of the test after them.
void PatchMain130AF(std::uint8_t a, std::uint8_t b, std::uint8_t c);
// The command into variable 0xB007 becomes a set of it to 0.
void PatchMainE6A0(bool on);
// n = 1 puts the five sites back; other n turn the variable operands into n
// and 2n + 1.
void PatchMain14183(std::int8_t n);
// Variable 0xB004 set to n (PatchMainAEBC), or the pristine 0x22 operation
// with n (PatchMainAEBCOp22).
void PatchMainAEBC(std::uint8_t n);
void PatchMainAEBCOp22(std::uint8_t n);
// The short call's arguments become 100 and 1, the 0x20 operation's 64.
void PatchMainAF04(bool on);
// The short call after the set of variable 0x8802 loses its command byte.
void PatchMainA7E0();
// The test of variable 0x7011 becomes a test of 0 against 0 (after putting
// back what PatchMain1000E wrote).
void PatchMain10009(bool on);
// The test of variable 0x7011 (a) and the 0x52 command into 0xB001 (b),
// after putting back all of PatchMain10009's and its own sites.
void PatchMain1000E(std::uint8_t a, std::uint8_t b);
// Two tests of variable 0xF05F get max(v, 25), the third v.
void PatchMainFF79(std::uint8_t v);
// a = 0: the pristine 330 and 331; otherwise b, a twice, or b, a then d, c
// when c is not 0.
void PatchMainFFC8(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
// The constants 72 and 71 of the floor tests become 18 and 17 (the CHR
// module's too unless mainOnly).
void PatchMain862C(bool on, bool mainOnly);
// v = 0: a jump over the short call (never taken back here); other v: the
// set of variable 0xB01B.
void PatchGameSeqCA30B(std::uint8_t v);
// The 0x20 operations on 0xB006 (a) and 0xB009 (b); 0xFF and 0xFF put both
// back.
void PatchGameSeqC9ABE(std::uint8_t a, std::uint8_t b);
// The set of variable 0xB018 becomes 0xFF.
void PatchGameSeqC9A2A(bool on);
// The trap instruction's last byte becomes 9.
void PatchTrap89E47(bool on);
// The second constants of two tests of 0xB003 (and of a third unless
// second) become 9.
void PatchBackpackCE150(int ignored, bool second);
// The compared item kind 22, 23, 26 or 38 becomes v; other kinds write
// nothing.
void PatchBackpackCE48B(std::uint16_t kind, std::uint8_t v);
// The operand variable 0xB003 of the 0x1E instruction becomes 0.
void PatchBackpackCF8D8(bool on);

// v, or for a multiple of 100 above 32767 its hundreds negated (50000 gives
// 0xFE0C, the form of the game's own constants).
std::uint16_t EncodeHundredsU16(int v);
// Stores count u16 little-endian into out: the values, then the last one
// again (0 for no values); stops at out's end.
void StoreU16ListRepeatLast(std::span<std::uint8_t> out, const Data::Array<std::uint16_t>& values, int count);

}  // namespace game
