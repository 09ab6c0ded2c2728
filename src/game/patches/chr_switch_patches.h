#pragma once

// Switch, fill and replacement patches of the game's character scripts (the
// CHR module of the master data block).

#include <cstdint>
#include <span>

#include "game/patches/patch_family.h"

namespace game {

// The stated pristine bytes of these members' sites.
std::span<const PristineBytes> ChrSwitchPristineBytes();

// n = 0: the 0x52 command into variable 0xB002 becomes a set of it to 1.
// Other n: the command put back, with n as its operand.
void PatchChr2B520(std::uint8_t n);
// The three comparisons of variable 0xF10B with 0 become comparisons of the
// constants 0 and 1.
void PatchChr1CC79(bool on);
// Variable 0x8804 starts from the constant x * 65535 (truncated, stopping at
// the ends of the int range, NaN 0), its low 24 bits.
void PatchChr2BF5C(double x);
// No-ops over an instruction run (on) or the pristine bytes (off).
void PatchChr2C4AD(bool on);
void PatchChr264D0(bool on);
void PatchChr27B31(bool on);
void PatchChr2E7D5(bool on);
// The argument of a short call becomes 1.
void PatchChr4CA5A();
// The last bytes of three 0x4F instructions become 1.
void PatchChr2D290(bool on);

}  // namespace game
