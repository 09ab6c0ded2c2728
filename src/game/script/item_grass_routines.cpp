/*
 * Builds the byte code of seven grass items and links each over a routine of the ITEM bank. Every
 * writer gathers its tokens in one TokenRun: the grass prologue, for some the extra 0xB801 check,
 * the effect's own commands, then 1E 00 01. Tokens run in the order they are added, so 0xB001 and
 * 0xB002 are set before the calls that take them.
 */
#include "game/script/item_grass_routines.h"

#include <span>

#include "game/script/item_fragments.h"
#include "game/script/script_emitters.h"
#include "game/script/token_run.h"

namespace game {

namespace {

// Counted back from the routine's end, so it holds however many rows or messages come between. It
// lands on the closing command only while the 3-byte 1E 00 01 is the last thing added.
constexpr std::uint32_t kEnd3 = kScriptRefFromEnd + 3;
// A code address fills three one-byte tokens, hence its three repeats in the arrays below;
// dropping one would shift the commands behind it.
constexpr std::uint32_t kCode812C7 = 0x812C7;
constexpr std::uint32_t kCode81321 = 0x81321;

using Tokens = std::span<const std::uint32_t>;

// 0x8800 := the code at 0x81321 (0xB800, 0xB801, 0xB001, 0xB002, byte 107).
constexpr std::uint32_t kCall81321[] = {0x1A, 0x88, 0x00, 0x7D, kCode81321, kCode81321, kCode81321, 0x05, 0xB8,
                                        0x00, 0xB8, 0x01, 0xB0, 0x01, 0xB0, 0x02, 0x00, 0x6B};

// 22 0xB001 and 0xB002 behind the 0x812C7 call's test and behind flag
// 0x400E's.
constexpr std::uint32_t kIyashiRaise[] = {
    0x1A, 0x80, 0x01, 0x7D, kCode812C7, kCode812C7, kCode812C7, 0x01, 0xB8, 0x01,
    0x15, 0x01, 0x80, 0x01, 0x41, 0x0D, 0x00, 0xFF,
    0x22, 0xB0, 0x01, 0x00, 0x02,
    0x22, 0xB0, 0x02, 0x00, 0x02,
    0x15, 0x01, 0x40, 0x0E, 0x41, 0x0D, 0x00, 0xFF,
    0x22, 0xB0, 0x01, 0x00, 0x02,
    0x22, 0xB0, 0x02, 0x00, 0x02,
};

// 0xB002 := 5C (0xB801).
constexpr std::uint32_t kRead5C[] = {0x1A, 0xB0, 0x02, 0x5C, 0xB8, 0x01};

// The grass prologue and the 0xB801 check.
TokenRun CheckedGrassHead() {
    TokenRun run;
    run.Add(BuildItemGrassPrologue()).Add(BuildItemCallTestB801(0x8001, kEnd3));
    return run;
}

// 1F 0xB001, word `amount`; 1F 0xB002, word `count`.
void AddAmountAndCount(TokenRun& run, std::uint16_t amount, std::uint16_t count) {
    run.Add({0x1F, 0xB0, 0x01, 0x01}).HiLo(amount).Add({0x1F, 0xB0, 0x02, 0x01}).HiLo(count);
}

void Link(const TokenRun& run, std::uint16_t routineId) {
    LinkScriptRoutine(run.Done(), kItemBank, routineId);
}

}  // namespace

void WriteGrassKiesariRoutine(std::uint16_t routineId, const ChainedValueRow& row) {
    TokenRun run = CheckedGrassHead();
    ScriptTokens rowTokens;
    run.Add(row.ToItemScriptTokens(rowTokens)).Add(EmitOp1E(1));
    Link(run, routineId);
}

// The conditions stand before the rows, so a failed one leaves before any row takes effect. An
// empty text drops the 0x04F6 call along with the message.
void WriteGrassChikaraRoutine(std::uint16_t routineId, const std::string& text,
                              const Data::Array<ChainedValueRow>& rows, const Data::Array<std::uint32_t>& conditions) {
    TokenRun run = CheckedGrassHead();
    run.Add(EmitConditionalMessages(kEnd3, conditions, MessageStyle::kBare, 0));
    ScriptTokens rowTokens;
    for (const ChainedValueRow& row : rows) run.Add(row.ToItemScriptTokens(rowTokens));
    if (!text.empty()) run.Add(EmitText(text, {}, MessageStyle::kBare)).Add(EmitCommand33(0x8800, 0x0001, 0x04F6, {}));
    run.Add(EmitOp1E(1));
    Link(run, routineId);
}

void WriteGrassIyashiRoutine(std::uint16_t routineId, std::uint16_t amount, std::uint16_t count) {
    TokenRun run;
    run.Add(BuildItemGrassPrologue());
    AddAmountAndCount(run, amount, count);
    // Each test in kIyashiRaise skips only its own pair of 22 commands: 0x0D is 13, the 3 operand
    // bytes plus two 5-byte commands. The pair can therefore run zero, one or two times before
    // 0x81321 gets the values.
    run.Add(Tokens(kIyashiRaise)).Add(Tokens(kCall81321)).Add(EmitOp1E(1));
    Link(run, routineId);
}

void WriteGrassTokkouyakuRoutine(std::uint16_t routineId) {
    TokenRun run;
    run.Add(BuildItemGrassPrologue());
    AddAmountAndCount(run, 999, 0);
    run.Add(Tokens(kCall81321)).Add(EmitCommand34(0x8800, 0xB801, 0x07CA, {{OperandType::kU16, 99}}));
    run.Add(EmitOp1E(1));
    Link(run, routineId);
}

void WriteGrassYamabikoRoutine(std::uint16_t routineId, std::uint16_t parameter) {
    TokenRun run;
    run.Add(BuildItemGrassPrologue()).Add({0x1A, 0x88, 0x00, 0x34, 0xB8, 0x01}).HiLo(parameter);
    run.Add({0x01, 0x00, 0x00}).Add(EmitOp1E(1));
    Link(run, routineId);
}

void WriteGrassSeichoRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value) {
    TokenRun run;
    run.Add(BuildItemGrassPrologue()).Add(Tokens(kRead5C));
    run.Add({0x15, 0x11, 0xB0, 0x02, 0x00, 0x04, 0x41}).Skip(kEnd3).Add({0xFF});
    // Only the low byte of the value is written: 0x0123 stores 0x23.
    run.Add(BuildItemSetVariable(variable, static_cast<std::uint8_t>(value))).Add(EmitOp1E(1));
    Link(run, routineId);
}

void WriteGrassKajikamiRoutine(std::uint16_t routineId) {
    TokenRun run = CheckedGrassHead();
    run.Add({0x1F, 0xB0, 0x01, 0x00, 0xFF}).Add(Tokens(kRead5C));
    // The skip 0x11 is 17: its own 3 bytes, the 11-byte 34 command and the 1E 00 01 behind it.
    // Changing either command means recounting it.
    run.Add({0x15, 0x10, 0xB0, 0x02, 0x00, 0x04, 0x41, 0x11, 0x00, 0xFF});
    run.Add(EmitCommand34(0x8800, 0xB801, 0x079A, {{OperandType::kU16, 0xB001}})).Add(EmitOp1E(1));
    // Reached only through that skip, since the branch above ends with its own 1E 00 01.
    run.Add(EmitConditionalMessages(kEnd3, {0x10000068}, MessageStyle::kBare, 0));
    run.Add(BuildItemLevelUpBlock()).Add(EmitOp1E(1));
    Link(run, routineId);
}

}  // namespace game
