#include "game/script/chained_value_row.h"

#include "game/script/script_emitters.h"

namespace game {

namespace {

constexpr std::uint16_t kRowResult = 0x8800;
constexpr std::uint16_t kWordFunction = 0xB800;

}  // namespace

ChainedValueRow::ChainedValueRow(std::uint16_t id, std::uint16_t value1, std::uint16_t value2,
                                 std::uint16_t value3, std::uint16_t value4)
    : id(id), value1(value1) {
    this->value2 = value2 != 0 ? value2 : this->value1;
    this->value3 = value3 != 0 ? value3 : this->value2;
    this->value4 = value4 != 0 ? value4 : this->value3;
}

ScriptTokens& ChainedValueRow::ToScriptTokens(ScriptTokens& out, std::uint16_t code) const {
    out = EmitCommand34(kRowResult, code, id, {{OperandType::kU8, value1 & 0xFFu}});
    return out;
}

ScriptTokens& ChainedValueRow::ToScriptTokensWord(ScriptTokens& out) const {
    // The command of EmitCommand34 with one u16 operand that stays typed at
    // any value (EmitTyped makes 0x7FFF and above a variable).
    const auto hi = [](std::uint16_t value) { return std::uint32_t{value} >> 8; };
    const auto lo = [](std::uint16_t value) { return std::uint32_t{value} & 0xFF; };
    out = {0x1A, hi(kRowResult), lo(kRowResult), 0x34, hi(kWordFunction), lo(kWordFunction), lo(id), hi(id), 0x01,
           0x01, hi(value1), lo(value1)};
    return out;
}

}  // namespace game
