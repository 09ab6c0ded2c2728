#pragma once

// Routines that technique scrolls link over their ITEM-bank routine at floor
// start, and their fragments. The scroll's caller turns the variable's main
// site into no-ops afterwards (NopMainSiteOfVar), whether or not the routine
// was written.

#include <cstdint>

#include "game/script/script_tokens.h"

namespace game {

// 15 00 B8 03 41 16 00 FF, then 0x8800 := the code at 0x816EC (0xB800 ..
// 0xB803) and 1E 00 01, which the test skips.
ScriptTokens BuildItemScrollPrologue();
// 0x8800 := the code at 0x76798 (`operand`, byte 1), then 0x8800 := the code
// at 0x76879 ().
ScriptTokens BuildItemCall76798(std::uint16_t operand);
// 0x8001 := the code at 0x7DAE1 (), then a test of it that skips `skip`
// bytes behind its FF.
ScriptTokens BuildItemCall7DAE1Test(std::uint8_t skip);
// A test of flag 0x400A, the 0x004F call with 0x109D and 0x97FF, 1E 00 00.
ScriptTokens BuildItemFlag400ASetCmd();
// 1E 00 00, 1E 00 value.
ScriptTokens BuildItemReturn0ThenValue(std::uint8_t value);
// The 0x004F call with 0x107A, the 0x00vv call with 0x0E46 into 0x8801 and
// a test of 0x8801 against 0.
ScriptTokens BuildItemCmd107ATest(std::uint8_t value);

// The prologue, the 0x76798 call with 0xB801, 1F `variable` with the low
// byte of `value`, the 0x7DAE1 test, 1E 00 00 and 1E 00 01.
void WriteScrollBubbleRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value);
// The same with the level-up block in front of the 1F command.
void WriteScrollTenshokuRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value);

}  // namespace game
