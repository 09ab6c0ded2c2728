#pragma once

// The game's script tests of whether a bracelet of a kind is worn: forced to
// a constant answer, or redirected to another kind.
//
//   PatchBraceletSites(89, 1);      // every test of kind 89 answers 1
//   PatchBraceletSites(89, -1);     // the pristine tests back
//   PatchBraceletSitesAlt(96, 120); // the tests of kind 96 now ask for kind 120
//
// Test forms (block offsets of their first byte, K the kind byte):
//   function test      (11 bytes): 1A r r 33 00 56 p p 01 00 K
//   call test           (9 bytes): 1A r r 35 d d 01 00 K
//   two-argument test  (13 bytes): 1A 80 01 33 00 56 65 10 02 00 K 00 01

#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"

namespace game {

inline constexpr std::uint32_t kBraceletFunctionTestSize = 11;
inline constexpr std::uint32_t kBraceletCallTestSize = 9;
inline constexpr std::uint32_t kBraceletTwoArgumentTestSize = 13;
// Where the kind byte lies in each form.
inline constexpr std::uint32_t kBraceletFunctionKindAt = 10;
inline constexpr std::uint32_t kBraceletCallKindAt = 8;
inline constexpr std::uint32_t kBraceletTwoArgumentKindAt = 10;

// The kind's function tests; empty for a kind without them.
Data::Array<DataOffset> BraceletSiteList(int kind);
// The parameter the function test at the site passes (0x1065, 0x1066 or
// 0x1078); 0 for any other offset.
std::uint16_t BraceletFunctionTestParameter(DataOffset site);
// The kind's call tests (BACKPACK); empty for a kind without them.
Data::Array<DataOffset> BraceletCallSiteList(int kind);
// The two-argument tests (MAIN) of kind 108; empty for every other kind.
Data::Array<DataOffset> BraceletSiteListMain(int kind);
// The call tests of kind 116, which only PatchBraceletSitesAlt moves.
Data::Array<DataOffset> BraceletRedirectOnlySiteList(int kind);

// mode 0-255: every test of the kind becomes a set of its result variable to
// mode (function, call, then two-argument tests). mode < 0: the pristine
// tests back. mode > 255: nothing written, -1. Otherwise 0.
int PatchBraceletSites(int kind, int mode);

// For a kind 80-127: each kind byte of the kind's tests that does not hold
// the low byte of newKind gets it (the only member that reads the game
// first). Calling it again with the old kind moves the bytes back. Always 0.
int PatchBraceletSitesAlt(int kind, int newKind);

}  // namespace game
