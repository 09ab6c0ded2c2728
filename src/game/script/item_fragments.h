#pragma once

// Fragments of the routines that custom items link over routines of the ITEM
// bank (6). A `skip` is a skip operand as TokenRun::Skip takes it, mostly
// kScriptRefFromEnd + 3 (the routine's closing 1E 00 01).

#include <cstdint>

#include "game/script/script_routines.h"
#include "game/script/script_tokens.h"

namespace game {

// 0x8001 := the code at 0x7C02F (0xB800, 0xB801, 0xB803); leave for the end
// when it answers 0.
ScriptTokens BuildItemPrologueCall7C02F();
// 0x8801 := the code at 0x81583 (0x97FF, 0xB800, 0xB801, 0xB803).
ScriptTokens BuildItemPrologueCall81583();
// Leave for the end when flag 0x400A is set.
ScriptTokens BuildItemFlag400ATest();
// The three above: the grass prologue, 46 bytes.
ScriptTokens BuildItemGrassPrologue();
// `variable` := the 0xB801 call with parameter 0x06B8 and 0x4000, then skip
// when it answers 0.
ScriptTokens BuildItemCallTestB801(std::uint16_t variable, std::uint32_t skip);
// 1F variable, byte value.
ScriptTokens BuildItemSetVariable(std::uint16_t variable, std::uint8_t value);
// The 102-byte level-up block: levels the hero up while 0xB002 is below 0xB001.
ScriptTokens BuildItemLevelUpBlock();
// Three fixed calls of the dead routines.
ScriptTokens BuildItemCmd063A();
ScriptTokens BuildItemCmd12DB();
ScriptTokens BuildItemCmd04F8();
// 0xB001 := the call of `function` with 0x0E0B, then a test of it against
// `value`. `unused` changes nothing.
ScriptTokens BuildItemTestB801Call(std::uint16_t function, std::uint8_t value, std::uint32_t unused);

}  // namespace game
