#pragma once

// Generators of the routines that custom traps link over routines of the
// TRAP bank (8), and the fixed pieces of the head the templates share.

#include <cstdint>
#include <string>

#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"
#include "game/script/script_tokens.h"

namespace game {

// The game's routine of the TRAP bank, from the pristine copy, as tokens
// that keep its call targets; empty when the table or the copy does not
// have it.
ScriptTokens PristineTrapRoutine(std::uint16_t routineId);

// 15 10 B8 00 00 00 41 04 00 FF 00: a test of 0xB800 against 0 that skips the 00.
ScriptTokens EmitTrapTestB800();
// 1A 88 00 33 00 01 FC 04 00: the 0x0001 call with parameter 0x04FC.
ScriptTokens EmitTrapCall04FC();
// The head's 70 bytes between the 0x04FC call and the effect code.
ScriptTokens EmitTrapPrologue();
// 8A 02 01 code(hi,lo).
ScriptTokens EmitTrapEffectCode(std::uint16_t code);
// 4D 01 00 v B0 00 4D 04 B0 00.
ScriptTokens EmitTrapOp4D(std::uint8_t value);
// The test of `function`'s 0x073A call and the 0x0699 and 0x04CC calls it skips.
ScriptTokens EmitTrapGuard(std::uint16_t function);

// The shared head with the effect code, a test that skips the condition
// words' messages (a failed condition shows the fallback message and jumps
// to the end), one byte row command of 0xB800 per row, the text framed
// (none when empty) and the closing calls.
void WriteTrapEffectRoutine(std::uint16_t routineId, std::uint16_t code, const std::string& text,
                            const Data::Array<ChainedValueRow>& rows, const Data::Array<std::uint32_t>& conditions);
// The money-stealing trap: takes up to `amount`.
void WriteGitanTrapRoutine(std::uint16_t routineId, std::uint16_t amount);
// A fixed routine; the values change nothing in it.
void WriteSuberiTrapRoutine(std::uint16_t routineId, std::uint16_t unusedFloorValue, std::uint16_t unusedCount);
// The game's routine 4921 from the pristine copy with the operand of its
// 1F B0 03 00 05 at offset 290 set to the value's low byte. Writes nothing
// when the pristine routine does not hold that command there.
void WriteDaikanpaTrapRoutine(std::uint16_t routineId, std::uint32_t value);
// The game's routine 4942 from the pristine copy with the operand of its
// 1F B0 05 00 09 at offset 127 set to the value: a byte up to 127, else a
// word (the jump 12 07 00 in front of it then passes the longer command and
// the code is a byte longer than the routine, so nothing is written). Writes
// nothing when the pristine routine does not hold that jump and command.
void WriteTsuraraTrapRoutine(std::uint16_t routineId, std::uint16_t value);

}  // namespace game
