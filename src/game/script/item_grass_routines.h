#pragma once

// Routines that custom grasses link over their ITEM-bank routine at floor
// start. Each begins with the grass prologue (BuildItemGrassPrologue), ends
// with 1E 00 01, and leaves for that closing command when a test fails.
// Nothing is written for a routine the table does not know or one too short.

#include <cstdint>
#include <string>

#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"

namespace game {

// The 0xB801 check, then the row's item form (ChainedValueRow::ToItemScriptTokens).
void WriteGrassKiesariRoutine(std::uint16_t routineId, const ChainedValueRow& row);
// The 0xB801 check, the condition words' tests in front of the fallback
// message (EmitConditionalMessages, leaving for the end), each row's item
// form, then the bare message of `text` and the 0x04F6 call (neither when
// the text is empty).
void WriteGrassChikaraRoutine(std::uint16_t routineId, const std::string& text,
                              const Data::Array<ChainedValueRow>& rows, const Data::Array<std::uint32_t>& conditions);
// 0xB001 := amount, 0xB002 := count (typed words), the 22 commands on both
// behind the 0x812C7 call's and flag 0x400E's tests, then the 0x81321 call.
void WriteGrassIyashiRoutine(std::uint16_t routineId, std::uint16_t amount, std::uint16_t count);
// The 0x81321 call with 999 and 0, then 0x07CA with the word 99.
void WriteGrassTokkouyakuRoutine(std::uint16_t routineId);
// The 0xB801 call whose parameter field holds `parameter` high byte first.
void WriteGrassYamabikoRoutine(std::uint16_t routineId, std::uint16_t parameter);
// 0xB002 := 5C (0xB801) and its test against 4, then 1F `variable` with
// the low byte of `value`.
void WriteGrassSeichoRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value);
// The 0xB801 check, the 0x079A call with 0xB001 = 255 behind the 5C test,
// the condition 0x10000068's fallback message, then the level-up block.
void WriteGrassKajikamiRoutine(std::uint16_t routineId);

}  // namespace game
