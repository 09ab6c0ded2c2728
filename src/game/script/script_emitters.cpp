/*
 * Turns script operands, commands and messages into token lists that generators join into
 * routines. Small emitters build one command each; the call tests pair a call with a test of the
 * answer it stored, and EmitConditionalMessages strings such tests together in front of a fallback
 * message. Byte order depends on the field: result ids, functions and variables go high byte
 * first, parameters and displacements low byte first. In skips and jumps a reference stays a whole
 * token instead of being split into bytes.
 */
#include "game/script/script_emitters.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/util/bytes.h"
#include "game/script/script_routines.h"
#include "game/script/token_run.h"

namespace game {

namespace {

// Hi and Lo cut without clamping, so a caller that wants saturation must clamp first: 0x12345
// gives 23 and 45, not FF FF.
std::uint32_t Hi(std::uint32_t value) { return value >> 8 & 0xFF; }
std::uint32_t Lo(std::uint32_t value) { return value & 0xFF; }

// A call's argument count, then each argument typed.
void AddArguments(TokenRun& run, const ScriptArguments& arguments) {
    run.Add({Lo(arguments.size())});
    for (const ScriptArgument& argument : arguments) run.Add(EmitTyped(argument.type, argument.value));
}

// Shared body of the 33 and 34 commands. Result 0x8001, function 0x0056 and parameter 0x1078 start
// the 33 form as 1A 80 01 33 00 56 78 10.
ScriptTokens EmitCommand(std::uint32_t opcode, std::uint16_t result, std::uint16_t function,
                         std::uint16_t parameter, const ScriptArguments& arguments) {
    TokenRun run{0x1A};
    run.HiLo(result).Add({opcode}).HiLo(function).LoHi(parameter);
    AddArguments(run, arguments);
    return run.Done();
}

// `skip` is written as given, so the caller must include the 3 bytes that the displacement and FF
// take.
ScriptTokens EmitIf(std::uint32_t code, std::initializer_list<std::uint16_t> operands, std::int32_t skip) {
    TokenRun run{0x15, code};
    for (const std::uint16_t operand : operands) run.HiLo(operand);
    return run.Add(EmitSkip(skip)).Add({0xFF}).Done();
}

ScriptTokens EmitCallTest0056(std::uint32_t parameterLow, std::uint16_t skip, std::uint8_t value) {
    TokenRun run{0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, parameterLow, 0x10, 0x01, 0x00, value, 0x15, 0x00, 0x80, 0x01, 0x41};
    return run.LoHi(skip).Add({0xFF}).Done();
}

// Item kinds with a game variable of their own.
struct ItemKindVariable {
    std::uint16_t kind;
    std::uint16_t variable;
};
constexpr ItemKindVariable kItemKindVariables[] = {
    {307, 0xF10A}, {321, 0xF108}, {323, 0xF10B}, {324, 0xF10C}, {325, 0xF10F}, {326, 0xF110},
    {327, 0xF111}, {328, 0xF107}, {329, 0xF10D}, {330, 0xF109}, {331, 0xF112}, {332, 0xF10E},
};

// A kind without a row gives 0, which makes EmitItemVarTest compare 00 00 with 00 00, the same
// comparison EmitConstantTest builds for b = 1.
std::uint16_t ItemKindVariableOf(std::uint16_t kind) {
    for (const ItemKindVariable& row : kItemKindVariables) {
        if (row.kind == kind) return row.variable;
    }
    return 0;
}

// Message framings: the runs before the message, and whether S closes it.
using FrameRun = std::array<std::uint8_t, 11>;
constexpr FrameRun kP1 = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF1, 0x04, 0x01, 0x00, 0x01};
constexpr FrameRun kP2 = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0x3A, 0x06, 0x01, 0x00, 0x00};
constexpr FrameRun kQ = {0x1A, 0x88, 0x01, 0x34, 0x90, 0x01, 0xBA, 0x06, 0x01, 0xD0, 0x02};
constexpr FrameRun kP2On = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0x3A, 0x06, 0x01, 0x00, 0x01};
constexpr FrameRun kS = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF8, 0x04, 0x01, 0x00, 0x00};

// One style's layout: `before` is written front to back with null slots skipped, and a null
// `after` adds nothing. EmitText finds the row by its style value, so a new style needs a row but
// not a certain position.
struct Framing {
    MessageStyle style;
    std::array<const FrameRun*, 2> before;
    const FrameRun* after;
};
constexpr Framing kFramings[] = {
    {MessageStyle::kBare, {}, nullptr},
    {MessageStyle::kFramed1, {&kP1, nullptr}, &kS},
    {MessageStyle::kFramed2, {&kP2, nullptr}, &kS},
    {MessageStyle::kFramed3, {&kQ, &kP2}, &kS},
    {MessageStyle::kFramed4, {&kQ, &kP2On}, &kS},
};

constexpr char kFallbackMessage[] = "しかし なんともなかった。";

}  // namespace

ScriptTokens EmitU8(std::uint32_t value) { return {0x00, std::min<std::uint32_t>(value, 0xFF)}; }

ScriptTokens EmitU16(std::uint32_t value) {
    const std::uint32_t v = std::min<std::uint32_t>(value, 0xFFFF);
    return {0x01, Hi(v), Lo(v)};
}

ScriptTokens EmitU24(std::uint32_t value) { return {0x02, value >> 16 & 0xFF, Hi(value), Lo(value)}; }

ScriptTokens EmitU32(std::uint32_t value) { return {0x03, value >> 24, value >> 16 & 0xFF, Hi(value), Lo(value)}; }

ScriptTokens EmitRawU16(std::uint32_t value) {
    const std::uint32_t v = std::min<std::uint32_t>(value, 0xFFFF);
    return {Hi(v), Lo(v)};
}

ScriptTokens EmitTyped(OperandType type, std::uint32_t value) {
    switch (type) {
        case OperandType::kU8: return EmitU8(value);
        // A variable id carries no form byte, so the two cases differ in length: 0x0100 gives 01
        // 01 00, while 0x8001 gives 80 01. A constant from 0x7FFF up has to be passed as kU24 to
        // stay a constant.
        case OperandType::kU16: return value < 0x7FFF ? EmitU16(value) : EmitRawU16(value);
        case OperandType::kU24: return EmitU24(value);
    }
    return {};
}

ScriptTokens EmitCommand34(std::uint16_t result, std::uint16_t function, std::uint16_t parameter,
                           const ScriptArguments& arguments) {
    return EmitCommand(0x34, result, function, parameter, arguments);
}

ScriptTokens EmitCommand33(std::uint16_t result, std::uint16_t function, std::uint16_t parameter,
                           const ScriptArguments& arguments) {
    return EmitCommand(0x33, result, function, parameter, arguments);
}

ScriptTokens EmitCallRoutine(std::uint16_t result, std::uint32_t target, const ScriptArguments& arguments) {
    TokenRun run{0x1A};
    run.HiLo(result).Add({0x7D, target, target, target});
    AddArguments(run, arguments);
    return run.Done();
}

ScriptTokens EmitSkip(std::int32_t skip) {
    // A reference must leave before the saturation, which would treat it as a plain number. A
    // numeric skip of 300 becomes 41 2C 01.
    if (skip >= static_cast<std::int32_t>(kScriptRefFromEnd)) return {0x41, static_cast<std::uint32_t>(skip), 0};
    const std::uint16_t bits = SaturateToU16(skip);
    return {skip >= 0 ? 0x41u : 0x40u, Lo(bits), Hi(bits)};
}

ScriptTokens EmitIf00(std::uint16_t a, std::int32_t skip) { return EmitIf(0x00, {a}, skip); }
ScriptTokens EmitIf01(std::uint16_t a, std::int32_t skip) { return EmitIf(0x01, {a}, skip); }
ScriptTokens EmitIf10(std::uint16_t a, std::uint16_t b, std::int32_t skip) { return EmitIf(0x10, {a, b}, skip); }
ScriptTokens EmitIf11(std::uint16_t a, std::uint16_t b, std::int32_t skip) { return EmitIf(0x11, {a, b}, skip); }

ScriptTokens EmitOp1E(std::uint8_t value) { return {0x1E, 0x00, value}; }

ScriptTokens EmitSetVar(std::uint16_t variable, std::uint16_t operand) {
    return TokenRun{0x1F}.HiLo(variable).HiLo(operand).Done();
}

ScriptTokens EmitOp21(std::uint16_t variable, std::uint16_t operand) {
    return TokenRun{0x21}.HiLo(variable).HiLo(operand).Done();
}

ScriptTokens EmitJump(std::uint32_t target) {
    if (target >= kScriptRefFromEnd) return {0x12, target, target};
    return TokenRun{0x12}.LoHi(target).Done();
}

ScriptTokens EmitOp8A(std::uint8_t a, std::uint32_t value) { return TokenRun{0x8A, a}.Add(EmitU16(value)).Done(); }

ScriptTokens EmitCallTest0001(std::uint16_t a, std::uint32_t skip) {
    TokenRun run{0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x35, 0x04, 0x01};
    run.HiLo(a).Add({0x15, 0x01, 0x80, 0x01, 0x41});
    if (skip > kScriptRefFromEnd) run.Add({skip, skip});
    else run.LoHi(std::min<std::uint32_t>(skip + 3, 0xFFFF));
    return run.Add({0xFF}).Done();
}

ScriptTokens EmitCallTestB005(std::uint16_t function, std::int32_t parameter, std::uint32_t kind,
                              std::uint8_t sense) {
    const std::uint32_t condition = static_cast<std::uint8_t>((sense ^ 1) + 0x10);
    TokenRun run{0x1A, 0xB0, 0x05, 0x34};
    run.HiLo(function).LoHi(SaturateToU16(parameter)).Add({0x00, 0x15, condition, 0xB0, 0x05, 0x00, 0x00, 0x41});
    // The displacement covers its own 2 bytes, the FF and the tail: 4 for a one-byte tail, 6 for a
    // 1E command, so a test that skips lands just behind the tail. Displacements 0 to 2 cannot be
    // requested, as those values select tails.
    switch (kind) {
        case 0: return run.Add({4, 0x00, 0xFF, 0x00}).Done();
        case 1: return run.Add({6, 0x00, 0xFF, 0x1E, 0x00, 0x00}).Done();
        case 2: return run.Add({6, 0x00, 0xFF, 0x1E, 0x00, 0x01}).Done();
        default: return run.Add({kind, 0x00, 0xFF}).Done();
    }
}

ScriptTokens EmitCallTest0056Param1078(std::uint16_t skip, std::uint8_t value) {
    return EmitCallTest0056(0x78, skip, value);
}

ScriptTokens EmitCallTest0056Param102F(std::uint16_t skip, std::uint8_t value) {
    return EmitCallTest0056(0x2F, skip, value);
}

ScriptTokens EmitItemVarTest(std::uint16_t skip, std::uint16_t itemKind) {
    // The nine no-ops bring this test to 19 bytes, the length of the EmitCallTest0056 and
    // EmitCallTest34 tests.
    TokenRun run{0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15, 0x10};
    return run.HiLo(ItemKindVariableOf(itemKind)).Add({0x00, 0x00, 0x41}).LoHi(skip).Add({0xFF}).Done();
}

ScriptTokens EmitCallTest34(std::uint16_t skip, std::uint16_t parameter, std::uint16_t function) {
    TokenRun run{0x1A, 0x80, 0x01, 0x34};
    run.HiLo(function).LoHi(parameter).Add({0x00, 0x15, 0x10, 0x80, 0x01, 0x00, 0x00, 0x41});
    return run.LoHi(skip).Add({0xFF}).Done();
}

ScriptTokens EmitCallTest34B806(std::uint16_t skip, std::uint16_t function) {
    TokenRun run{0x1A, 0x80, 0x01, 0x34};
    run.HiLo(function).Add({0xB8, 0x06, 0x01, 0x01, 0x40, 0x00, 0x15, 0x00, 0x80, 0x01, 0x41});
    return run.LoHi(skip).Add({0xFF}).Done();
}

ScriptTokens EmitCallTest34070B(std::uint16_t skip, std::uint16_t function) {
    TokenRun run{0x1A, 0x80, 0x01, 0x34};
    run.HiLo(function).Add({0x0B, 0x07, 0x00, 0x15, 0x00, 0x80, 0x01, 0x41});
    return run.LoHi(skip).Add({0xFF}).Done();
}

ScriptTokens EmitConstantTest(std::uint16_t skip, std::uint8_t b) {
    // Both operands are constants, so the outcome is settled on emission: b = 0 compares 0 with 1,
    // b = 1 compares 0 with 0.
    TokenRun run{0x15, 0x10, 0x00, 0x00, 0x00, b ^ 1u, 0x41};
    return run.LoHi(skip).Add({0xFF}).Done();
}

ScriptTokens EmitText(const std::string& text, const Data::Array<std::uint16_t>& arguments, MessageStyle style) {
    if (text.empty()) return {};
    const auto framing = std::find_if(std::begin(kFramings), std::end(kFramings),
                                      [style](const Framing& row) { return row.style == style; });
    if (framing == std::end(kFramings)) return {};
    TokenRun run;
    for (const FrameRun* before : framing->before) {
        if (before) run.Add(*before);
    }
    run.Add({0x11});
    // Where char is signed, text bytes from 0x80 up would extend to values far above FF without
    // the cast.
    for (const char c : text) run.Add({static_cast<std::uint8_t>(c)});
    run.Add({0x00, Lo(arguments.size())});
    for (const std::uint16_t argument : arguments) run.HiLo(argument);
    if (framing->after) run.Add(*framing->after);
    return run.Done();
}

ScriptTokens EmitConditionalMessages(std::uint32_t fallback, const Data::Array<std::uint32_t>& conditions,
                                     MessageStyle style, std::uint16_t subject) {
    // The output runs: subject test, first group, second group, jump over the message, message,
    // jump to `fallback`. With two words whose tests take 19 bytes each, the later test gets skip
    // 6 and the earlier one 19 + 6 = 25, and both land on the message.
    ConditionBuilder builder;
    builder.functionId = subject;
    // A test's skip depends on the bytes between it and the message, so the later words must be
    // built first.
    for (std::uint32_t i = conditions.size(); i-- > 0;) BuildConditionTokens(builder, conditions[i]);

    std::uint32_t firstLength = 0;
    for (const ScriptTokens& block : builder.first) firstLength += block.size();
    TokenRun run;
    // A skip here passes over the first group only and goes on with the second, or with the jump
    // over the message when there is none.
    if (subject != 0) run.Add(EmitCallTest0001(subject, firstLength));
    // Built from the last word to the first: the groups are in reverse.
    for (auto block = builder.first.rbegin(); block != builder.first.rend(); ++block) run.Add(*block);
    for (auto block = builder.second.rbegin(); block != builder.second.rend(); ++block) run.Add(*block);
    const ScriptTokens message = EmitText(kFallbackMessage, {}, style);
    // The 5 is the jump's own 2 displacement bytes plus the 3-byte jump behind the message. The
    // high byte is fixed at 0, so the message with its framing may take at most 250 bytes; an
    // empty one gives 5, which still clears the second jump.
    run.Add({0x12, Lo(message.size() + 5), 0x00}).Add(message).Add({0x12, fallback, 0x00});
    return run.Done();
}

}  // namespace game
