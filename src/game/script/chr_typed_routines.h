#pragma once

// Generators of monster attack routines of the CHR bank (2): an attack whose
// value (0xB005) comes in one of four forms, value attacks guarded by the
// code at 0x2DD21 and 0x45B95, and two fixed routines. Each links one
// routine over the game's routine of that id (nothing when the id is not in
// the routine table or the code does not fit).

#include <cstdint>
#include <string>

#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"
#include "game/script/script_tokens.h"

namespace game {

// How the typed attack sets 0xB005; v is the value's low 16 bits, (hi,lo).
enum class ChrTypedValue : std::uint8_t {
    kCall07D1 = 1,        // the 0x9001 call with 0x07D1 (0x97FF); v unused
    kWord = 2,            // 1F B0 05 01 v
    kCall06D6With78 = 3,  // the 0x9001 call with 0x06D6, then 1A B0 05 78 3B B0 05 01 v
    kCall07D1With78 = 4,  // kCall07D1, the 78 3B command, 0xB005 tested against 0, 20 B0 05 00 01
};

// The attack calls of the typed routine: both 0x0699 calls chosen by the
// test of 0x7032, or only the first, keeping the jump that follows it (which
// then lands on the closing 43 97 FF 00).
enum class ChrAttackCalls : std::uint8_t { kTested7032, kSingle };

// How the value attack sets 0xB801 from the value v (its low 16 bits).
enum class ChrAttackValue : std::uint8_t {
    kWord,    // 1F B8 01 01 v
    kWith78,  // 1A B8 01 78 3B B8 01 01 v
};

// The guard behind the 0x2DD21 call: the test of 0x8001, then 0x8004 set by
// the code at 0x45B95 or by 45 80 04 / 44 80 04. Given as two flags, the
// forms are, in order, (1, 0), (1, 1), (0, 1) and (0, 0).
enum class ChrGuard : std::uint8_t {
    kCall45B95,        // 0x8004 := the code at 0x45B95; 45 80 04 when 0x8001 skips (28 bytes)
    kFixed45,          // 45 80 04 (11 bytes)
    kCall45B95Tested,  // the call, then 44 80 04 or 45 80 04 by its answer (39 bytes)
    kFixed44,          // 44 80 04, or 45 80 04 when 0x8001 skips (17 bytes)
};

// 0x8001 := the code at 0x2DD21 (0xB800, 0xB801, 0xB802, 0xB803, 0xB804).
ScriptTokens BuildChrCall2DD21();
ScriptTokens BuildChrGuard45B95(ChrGuard guard);

// The typed attack: a fixed head, 0xB005 set in the form of `type` (none for
// a type outside the enum), the 0x0699 attack calls of 0x9001 with 0xB005 and
// the closing calls.
void WriteChrRoutineTyped(std::uint16_t routineId, ChrTypedValue type, std::uint32_t value, ChrAttackCalls calls);
// The 0x2DD21 call and `guard`, then the test of 0x8004 that leaves for the
// closing 1E 80 01, 0xB801 set from the value, and the 0x0699 attack call of
// 0xB800.
void WriteChrValueAttackRoutine(std::uint16_t routineId, ChrAttackValue mode, std::uint32_t value, ChrGuard guard);
// The 0x2DD21 call and the kCall45B95 guard, then the condition words'
// tests (a failed one shows the fallback message and ends), one byte row
// command of 0xB800 per row (id and value1's low byte) and the text framed
// (none when empty).
void WriteChrRoutine3029(std::uint16_t routineId, const Data::Array<ChainedValueRow>& rows,
                         const Data::Array<std::uint32_t>& conditions, const std::string& text);
// A fixed 50-byte routine: the low byte of 0xB802 tested against 8 and 9,
// then the 0x2DD21 call.
void WriteChrRoutine3494(std::uint16_t routineId);

}  // namespace game
