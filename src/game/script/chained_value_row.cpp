/*
 * Turns one row, an id with up to four values, into script tokens; the constructor fills gaps in
 * the values, and each emitter replaces whatever `out` held and returns that same buffer, so
 * earlier tokens must be copied out before the next call.
 */
#include "game/script/chained_value_row.h"

#include "game/script/script_emitters.h"

namespace game {

namespace {

constexpr std::uint16_t kRowResult = 0x8800;
constexpr std::uint16_t kWordFunction = 0xB800;
constexpr std::uint32_t kCode812C7 = 0x812C7;

}  // namespace

ChainedValueRow::ChainedValueRow(std::uint16_t id, std::uint16_t value1, std::uint16_t value2,
                                 std::uint16_t value3, std::uint16_t value4)
    : id(id), value1(value1) {
    // A zero takes the value before it, already filled in, so these lines depend on their order:
    // 5, 0, 9, 0 becomes 5, 5, 9, 9.
    this->value2 = value2 != 0 ? value2 : this->value1;
    this->value3 = value3 != 0 ? value3 : this->value2;
    this->value4 = value4 != 0 ? value4 : this->value3;
}

ScriptTokens& ChainedValueRow::ToScriptTokens(ScriptTokens& out, std::uint16_t code) const {
    // Only the low byte of value1 is passed: 0x0123 goes in as 0x23.
    out = EmitCommand34(kRowResult, code, id, {{OperandType::kU8, value1 & 0xFFu}});
    return out;
}

ScriptTokens& ChainedValueRow::ToScriptTokensWord(ScriptTokens& out) const {
    // The command of EmitCommand34 with one u16 operand that stays typed at
    // any value (EmitTyped makes 0x7FFF and above a variable).
    const auto hi = [](std::uint16_t value) { return std::uint32_t{value} >> 8; };
    const auto lo = [](std::uint16_t value) { return std::uint32_t{value} & 0xFF; };
    // Byte order differs: 0x1234 is written 0x34, 0x12 as the id but 0x12, 0x34 as value1.
    out = {0x1A, hi(kRowResult), lo(kRowResult), 0x34, hi(kWordFunction), lo(kWordFunction), lo(id), hi(id), 0x01,
           0x01, hi(value1), lo(value1)};
    return out;
}

ScriptTokens& ChainedValueRow::ToItemScriptTokens(ScriptTokens& out) const {
    const std::uint32_t first = value1 & 0xFFu;
    const std::uint32_t second = value2 & 0xFFu;
    // Only the id and the low bytes of value1 and value2 vary here; value3 and value4 are not
    // read.
    out = {
        0x1F, 0xB0, 0x01, 0x00, first,
        0x1A, 0xB0, 0x02, 0x5C, 0xB8, 0x01,
        0x15, 0x10, 0xB0, 0x02, 0x00, 0x04, 0x41, 0x08, 0x00, 0xFF,
        0x1F, 0xB0, 0x01, 0x00, second,
        0x1A, 0x80, 0x01, 0x7D, kCode812C7, kCode812C7, kCode812C7, 0x01, 0xB8, 0x01,
        0x15, 0x01, 0x80, 0x01, 0x41, 0x08, 0x00, 0xFF,
        0x22, 0xB0, 0x01, 0x00, 0x02,
        0x15, 0x01, 0x40, 0x0E, 0x41, 0x08, 0x00, 0xFF,
        0x22, 0xB0, 0x01, 0x00, 0x02,
        0x1A, 0x88, 0x00, 0x34, 0xB8, 0x01, id & 0xFFu, std::uint32_t{id} >> 8, 0x01, 0xB0, 0x01,
    };
    return out;
}

}  // namespace game
