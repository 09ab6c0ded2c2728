#pragma once

// Emitters: each returns the tokens of one command or operand of the game's
// script code (see script_tokens.h); none touches the game. Generators join
// them into a routine and link it with LinkScriptRoutine.
//
// Notation: v(hi,lo) is a 16-bit value high byte first, v(lo,hi) low byte
// first. A skip or jump displacement counts from its own first byte, so a
// test's skip of 3 lands on the byte after the test's closing FF.

#include <cstdint>
#include <string>

#include "game/records/data_array.h"
#include "game/script/script_tokens.h"

namespace game {

// Operands. Above their width: EmitU8 gives FF, EmitU16 and EmitRawU16 FF FF;
// EmitU24 drops bits 24-31.
ScriptTokens EmitU8(std::uint32_t value);      // 00 v
ScriptTokens EmitU16(std::uint32_t value);     // 01 v(hi,lo)
ScriptTokens EmitU24(std::uint32_t value);     // 02 and bits 23-16, 15-8, 7-0
ScriptTokens EmitU32(std::uint32_t value);     // 03 and bits 31-24 ... 7-0
ScriptTokens EmitRawU16(std::uint32_t value);  // v(hi,lo), a variable id

enum class OperandType : std::uint8_t { kU8 = 0, kU16 = 1, kU24 = 2 };

// kU16 below 0x7FFF is typed; from 0x7FFF it is a variable operand
// (EmitRawU16). Any other type gives no tokens.
ScriptTokens EmitTyped(OperandType type, std::uint32_t value);

struct ScriptArgument {
    OperandType type = OperandType::kU8;
    std::uint32_t value = 0;
};
using ScriptArguments = Data::Array<ScriptArgument>;

// 1A r(hi,lo) 34 f(hi,lo) p(lo,hi), the argument count, each argument typed.
ScriptTokens EmitCommand34(std::uint16_t result, std::uint16_t function, std::uint16_t parameter,
                           const ScriptArguments& arguments);
// The same with 33.
ScriptTokens EmitCommand33(std::uint16_t result, std::uint16_t function, std::uint16_t parameter,
                           const ScriptArguments& arguments);
// 1A r(hi,lo) 7D t t t, the argument count, each argument typed: a call whose
// target is normally a reference (24-bit displacement).
ScriptTokens EmitCallRoutine(std::uint16_t result, std::uint32_t target, const ScriptArguments& arguments);

// A test's skip: from kScriptRefFromEnd up, 41 n 0 (a reference); else 41
// (n from 0) or 40 (n negative) and n(lo,hi), saturated to u16 as every store
// is (above 0xFFFF: FFFF; below -0x8000: 0).
ScriptTokens EmitSkip(std::int32_t skip);

// 15, the condition code, the operands (hi,lo), EmitSkip, FF.
ScriptTokens EmitIf00(std::uint16_t a, std::int32_t skip);
ScriptTokens EmitIf01(std::uint16_t a, std::int32_t skip);
ScriptTokens EmitIf10(std::uint16_t a, std::uint16_t b, std::int32_t skip);
ScriptTokens EmitIf11(std::uint16_t a, std::uint16_t b, std::int32_t skip);

ScriptTokens EmitOp1E(std::uint8_t value);                              // 1E 00 v
ScriptTokens EmitSetVar(std::uint16_t variable, std::uint16_t operand);  // 1F v(hi,lo) w(hi,lo)
ScriptTokens EmitOp21(std::uint16_t variable, std::uint16_t operand);    // 21 v(hi,lo) w(hi,lo)
// 12 t t for a reference (from kScriptRefFromEnd up), else 12 t(lo,hi).
ScriptTokens EmitJump(std::uint32_t target);
ScriptTokens EmitOp8A(std::uint8_t a, std::uint32_t value);  // 8A a, EmitU16(value)

// The call tests: a call that stores its answer in 0x8001 (or 0xB005), then a
// test of it whose skip is `skip`.
//
// 1A 80 01 33 00 01 35 04 01 a(hi,lo) 15 01 80 01 41, then `skip` twice when
// it is a reference (above kScriptRefFromEnd), else (skip + 3)(lo,hi) up to
// FFFF: `skip` counts the bytes skipped behind the test's FF; then FF.
ScriptTokens EmitCallTest0001(std::uint16_t a, std::uint32_t skip);
// 1A B0 05 34 f(hi,lo) p(lo,hi) 00 15 cc B0 05 00 00 41 m 00 FF and a tail,
// with cc 11 for sense 0 and 10 for sense 1 ((sense xor 1) + 0x10); kind 0:
// tail 00, m 4; kind 1: tail 1E 00 00, m 6; kind 2: tail 1E 00 01, m 6; any
// other kind: no tail, m = kind (a reference takes m and the 00). The
// parameter saturates as EmitSkip's.
ScriptTokens EmitCallTestB005(std::uint16_t function, std::int32_t parameter, std::uint32_t kind,
                              std::uint8_t sense);
// 1A 80 01 33 00 56 78 10 01 00 v 15 00 80 01 41 n(lo,hi) FF.
ScriptTokens EmitCallTest0056Param1078(std::uint16_t skip, std::uint8_t value);
// The same with parameter 102F.
ScriptTokens EmitCallTest0056Param102F(std::uint16_t skip, std::uint8_t value);
// Nine 06, 15 10 x(hi,lo) 00 00 41 n(lo,hi) FF: x is the game's variable of
// the item kind (0 for a kind without one).
ScriptTokens EmitItemVarTest(std::uint16_t skip, std::uint16_t itemKind);
// 1A 80 01 34 f(hi,lo) p(lo,hi) 00 15 10 80 01 00 00 41 n(lo,hi) FF.
ScriptTokens EmitCallTest34(std::uint16_t skip, std::uint16_t parameter, std::uint16_t function);
// 1A 80 01 34 f(hi,lo) B8 06 01 01 40 00 15 00 80 01 41 n(lo,hi) FF.
ScriptTokens EmitCallTest34B806(std::uint16_t skip, std::uint16_t function);
// 1A 80 01 34 f(hi,lo) 0B 07 00 15 00 80 01 41 n(lo,hi) FF.
ScriptTokens EmitCallTest34070B(std::uint16_t skip, std::uint16_t function);
// 15 10 00 00 00 (b xor 1) 41 n(lo,hi) FF: the constant 0 against b xor 1.
ScriptTokens EmitConstantTest(std::uint16_t skip, std::uint8_t b);

// The framing runs around a message; the numbers are the styles' own.
//   P1 = 1A 88 00 33 00 01 F1 04 01 00 01      P2  = 1A 88 00 33 00 01 3A 06 01 00 00
//   Q  = 1A 88 01 34 90 01 BA 06 01 D0 02      P2' = 1A 88 00 33 00 01 3A 06 01 00 01
//   S  = 1A 88 00 33 00 01 F8 04 01 00 00
enum class MessageStyle : std::uint8_t {
    kBare = 0,     // the message alone
    kFramed1 = 1,  // P1, message, S
    kFramed2 = 2,  // P2, message, S
    kFramed3 = 3,  // Q, P2, message, S
    kFramed4 = 4,  // Q, P2', message, S
};

// The message 11, the text's bytes, 00, the argument count, each argument
// (hi,lo), in the style's framing. An empty text or an unknown style gives no
// tokens.
ScriptTokens EmitText(const std::string& text, const Data::Array<std::uint16_t>& arguments, MessageStyle style);

// Tests of the condition words (BuildConditionTokens) in front of a fallback
// message: a test that skips shows "しかし なんともなかった。" in the style and
// jumps to `fallback`; when every test falls through, control goes past the
// message to what the caller appends. A subject other than 0 is the
// function of the call tests and is tested first (EmitCallTest0001). The
// words of the first group (types 1-3, 0xF0000002, 0xF0000101/102) must come
// before the others for every skip to land on the message.
ScriptTokens EmitConditionalMessages(std::uint32_t fallback, const Data::Array<std::uint32_t>& conditions,
                                     MessageStyle style, std::uint16_t subject);

}  // namespace game
