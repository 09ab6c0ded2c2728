#pragma once

// One parameterised script command of a hack or generator: an id and up to
// four values, where a value given as 0 repeats the one before it.
//
//   ChainedValueRow row(0x742, 10);            // values 10, 10, 10, 10
//   row.ToScriptTokens(tokens, 0xB800);

#include <cstdint>

#include "game/script/script_tokens.h"

namespace game {

struct ChainedValueRow {
    ChainedValueRow() = default;
    ChainedValueRow(std::uint16_t id, std::uint16_t value1, std::uint16_t value2 = 0, std::uint16_t value3 = 0,
                    std::uint16_t value4 = 0);

    // Sets `out` to 1A 88 00 34 code(hi,lo) id(lo,hi) 01 00 and value1's low
    // byte (0x8800 takes the call of `code` with the id and one byte operand)
    // and returns it.
    ScriptTokens& ToScriptTokens(ScriptTokens& out, std::uint16_t code) const;
    // Sets `out` to 1A 88 00 34 B8 00 id(lo,hi) 01 01 value1(hi,lo) (the call
    // of 0xB800 with one word operand) and returns it.
    ScriptTokens& ToScriptTokensWord(ScriptTokens& out) const;
    // Sets `out` to the 73 tokens of the row in an ITEM routine and returns
    // it: 1F 0xB001 with value1's low byte; 0xB002 := 5C (0xB801) and its
    // test against 4 in front of 1F 0xB001 with value2's low byte; 22 0xB001,
    // byte 2 behind the 0x812C7 call's test and again behind flag 0x400E's;
    // then 1A 88 00 34 B8 01 id(lo,hi) 01 B0 01.
    ScriptTokens& ToItemScriptTokens(ScriptTokens& out) const;

    std::uint16_t id = 0;
    std::uint16_t value1 = 0;
    std::uint16_t value2 = 0;
    std::uint16_t value3 = 0;
    std::uint16_t value4 = 0;
};

}  // namespace game
