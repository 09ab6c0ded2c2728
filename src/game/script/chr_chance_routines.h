#pragma once

// Chance routines of the CHR bank (2): a value in 0xB002 is compared with a
// roll of 52 (100) in 0xB001 and with the answer of the game's code at
// 0x2AF34 in 0xB003; the branches run the action blocks 7043 and 7044 and
// test the game's flag 0x401B. The branch builders work out the skip and
// jump distances. The templates link over the CHR routine of the given id.

#include <cstdint>

#include "game/records/data_array.h"
#include "game/script/script_tokens.h"

namespace game {

// 1F B0 02 00 value, then 0xB001 := 52 (100).
ScriptTokens BuildChrChanceRoll(std::uint8_t value);

// The test that opens behind 0xB003 := the code at 0x2AF34.
enum class Chr2AF34Test : std::uint8_t {
    kCode11 = 0,       // 15 11 B0 03 00 00
    kCode10 = 1,       // 15 10 B0 03 00 00
    kRollCode15 = 10,  // 15 15 B0 01 B0 02 31 B0 03 00 00
    kRollCode12 = 11,  // 15 12 B0 01 B0 02 10 B0 03 00 00
};
// The call, the test (none for a value not listed above) and an open skip
// 41 00 00 FF for a branch builder to fill in.
ScriptTokens BuildChrCall2AF34Test(Chr2AF34Test test);

// Whether the condition's test also compares the roll (adds 10 to the test).
enum class ChrRollCompare : std::uint8_t { kWithout, kWith };
// Whether the condition checks the 0x040F call first, clearing 0xB002 when
// it answers 0.
enum class ChrChanceCheck : std::uint8_t { kWithout, kWith };
// The roll, the check and the call test.
ScriptTokens BuildChrChanceCondition(std::uint8_t value, Chr2AF34Test test, ChrRollCompare roll,
                                     ChrChanceCheck check);

// The action blocks: 0x8001 := the 36-call of 0x7043 (0x7044), then a test
// of it that skips the call of the game's code at 0x2D760 (0x2D7BD) and the
// end byte. 24 bytes.
ScriptTokens BuildChrAction7043();
ScriptTokens BuildChrAction7044();
// 15 condition 40 1B and an open skip 41 00 00 FF.
ScriptTokens BuildChrFlag401BTest(std::uint8_t condition);
// The flag test 00 that skips action 7044, then 7044 and 7043.
ScriptTokens BuildChrFlag401BActions();

// The condition blocks, the then-blocks and the rest, joined; the skip of the
// condition's closing test (its third- and second-last tokens, an open skip)
// is set to pass the then-blocks. A condition of fewer than three tokens has
// no skip and is left as it is.
using ChrBlocks = Data::Array<ScriptTokens>;
ScriptTokens BuildChrBranchChain(const ChrBlocks& conditions, const ChrBlocks& thens, const ChrBlocks& rest);
// The condition, the then-part, a jump over the else-part, the else-part.
ScriptTokens BuildChrIfElse(const ScriptTokens& condition, const ScriptTokens& thenPart, const ScriptTokens& elsePart);

// The value's low byte in the chance condition (with the roll); then-part
// 7043 and the flag test 00 with 7044; else-part the flag's actions; the end
// byte (150 bytes).
void WriteChrRoutineWithValueC(std::uint16_t routineId, std::uint32_t value);
// The same condition; then-part 7043; else-part 7044 standing as the
// condition of a branch over 7043, so its last two tokens are patched, to no
// change of its bytes (110 bytes).
void WriteChrRoutine3474(std::uint16_t routineId, std::uint32_t value);
// WriteChrRoutineWithValueC with the flag test 01 over an end byte in place
// of the flag test before 7044 (151 bytes).
void WriteChrChanceRoutineA(std::uint16_t routineId, std::uint32_t value);
// WriteChrChanceRoutineA with the 0x040F check in its condition (173 bytes).
void WriteChrChanceRoutineChecked(std::uint16_t routineId, std::uint32_t value);
// Two call tests of 0x2AF34 without the roll, the second over the flag test
// 01, the roll and its test 14 (139 bytes).
void WriteChrChanceRoutineCall2AF34(std::uint16_t routineId, std::uint32_t value);
// Other names of WriteChrChanceRoutineChecked and WriteChrRoutineWithValueC.
void WriteChrChanceRoutineB(std::uint16_t routineId, std::uint32_t value);
void WriteChrChanceRoutineC(std::uint16_t routineId, std::uint32_t value);

// A fixed routine (278 bytes).
void WriteChrRoutine3419(std::uint16_t routineId);

}  // namespace game
