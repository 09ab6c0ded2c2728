/*
 * Checks the token lists that the script emitters build, from single operands up to whole blocks
 * of conditional messages. A token is a 32-bit number that normally stands for one byte of script,
 * while a reference travels whole inside its token. The small emitters are compared with literal
 * bytes first. The tests of the larger ones then build their expected lists from the small ones
 * and check how lengths and skips add up, so a failure in an early test can cause those in the
 * later ones.
 */
#include "game/script/script_emitters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_tokens.h"

using namespace game;

namespace {

using Tokens = std::vector<std::uint32_t>;

// One reference counted from the start and one from the end. They appear unsplit in the expected
// lists, where a plain number would be cut into bytes.
constexpr std::uint32_t kRef = kScriptRefFromStart + 10;
constexpr std::uint32_t kEndRef = kScriptRefFromEnd + 1;

Tokens Join(std::initializer_list<Tokens> parts) {
    Tokens out;
    for (const Tokens& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(ScriptEmitters, OneCommandForms) {
    struct Case {
        const char* name;
        ScriptTokens tokens;
        Tokens expected;
    };
    // One argument per width: 300 saturates to FF, 0x8001 goes in without a type byte because
    // 16-bit values from 7FFF on are variables, and 0x123456 follows its type byte 02.
    const ScriptArguments arguments{{OperandType::kU8, 300}, {OperandType::kU16, 0x8001}, {OperandType::kU24, 0x123456}};
    // The leading 3 is the number of arguments, not of bytes.
    const Tokens typedArguments = {3, 0x00, 0xFF, 0x80, 0x01, 0x02, 0x12, 0x34, 0x56};
    // Operands and variables go high byte first, but command parameters, skips and jumps go low
    // byte first: 0x07C9 becomes C9 07. Too large a value saturates, except in U24, which drops
    // the top byte. A forward skip starts with 41, a backward one with 40 and a two's complement
    // number, so -2 is FE FF. A reference fills its field either repeated, as in jumps and routine
    // calls, or followed by 0, as in skips.
    const Case cases[] = {
        {"U8", EmitU8(7), {0x00, 7}},
        {"U8 above 255", EmitU8(300), {0x00, 0xFF}},
        {"U16", EmitU16(0x1234), {0x01, 0x12, 0x34}},
        {"U16 above FFFF", EmitU16(0x10000), {0x01, 0xFF, 0xFF}},
        {"U24 drops the top byte", EmitU24(0xAB123456), {0x02, 0x12, 0x34, 0x56}},
        {"U32", EmitU32(0xAB123456), {0x03, 0xAB, 0x12, 0x34, 0x56}},
        {"raw U16", EmitRawU16(0x8001), {0x80, 0x01}},
        {"raw U16 above FFFF", EmitRawU16(0x12345), {0xFF, 0xFF}},
        {"typed 8", EmitTyped(OperandType::kU8, 5), {0x00, 5}},
        {"typed 16 below 7FFF", EmitTyped(OperandType::kU16, 0x7FFE), {0x01, 0x7F, 0xFE}},
        {"typed 16 from 7FFF: a variable", EmitTyped(OperandType::kU16, 0x7FFF), {0x7F, 0xFF}},
        {"typed 24", EmitTyped(OperandType::kU24, 0x10203), {0x02, 0x01, 0x02, 0x03}},
        {"typed 3: nothing", EmitTyped(static_cast<OperandType>(3), 5), {}},
        {"command 34", EmitCommand34(0x8800, 0xB800, 0x07C9, arguments),
         Join({{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0xC9, 0x07}, typedArguments})},
        {"command 33 without arguments", EmitCommand33(0x8001, 0x0001, 0x0435, {}),
         {0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x35, 0x04, 0x00}},
        {"call routine", EmitCallRoutine(0x8800, kRef, arguments),
         Join({{0x1A, 0x88, 0x00, 0x7D, kRef, kRef, kRef}, typedArguments})},
        {"skip", EmitSkip(5), {0x41, 0x05, 0x00}},
        {"skip 0", EmitSkip(0), {0x41, 0x00, 0x00}},
        {"skip back", EmitSkip(-2), {0x40, 0xFE, 0xFF}},
        {"skip back to -8000", EmitSkip(-0x8000), {0x40, 0x00, 0x80}},
        {"skip back below -8000: 0", EmitSkip(-40000), {0x40, 0x00, 0x00}},
        {"skip above FFFF", EmitSkip(0x12345), {0x41, 0xFF, 0xFF}},
        {"skip to a reference", EmitSkip(0x10000001), {0x41, 0x10000001, 0}},
        {"if 00", EmitIf00(0x8001, 4), {0x15, 0x00, 0x80, 0x01, 0x41, 0x04, 0x00, 0xFF}},
        {"if 01", EmitIf01(0x0005, -1), {0x15, 0x01, 0x00, 0x05, 0x40, 0xFF, 0xFF, 0xFF}},
        {"if 10", EmitIf10(0x8001, 0x0002, 3), {0x15, 0x10, 0x80, 0x01, 0x00, 0x02, 0x41, 0x03, 0x00, 0xFF}},
        {"if 11 to a reference", EmitIf11(0xB001, 0x9001, static_cast<std::int32_t>(kEndRef)),
         {0x15, 0x11, 0xB0, 0x01, 0x90, 0x01, 0x41, kEndRef, 0, 0xFF}},
        {"1E", EmitOp1E(1), {0x1E, 0x00, 0x01}},
        {"set variable", EmitSetVar(0xB001, 0x0007), {0x1F, 0xB0, 0x01, 0x00, 0x07}},
        {"21", EmitOp21(0x8804, 0xB001), {0x21, 0x88, 0x04, 0xB0, 0x01}},
        {"jump", EmitJump(0x0102), {0x12, 0x02, 0x01}},
        {"jump to a reference", EmitJump(kRef), {0x12, kRef, kRef}},
        {"8A", EmitOp8A(0x05, 0x12345), {0x8A, 0x05, 0x01, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tokens.ToVector(), c.expected) << c.name;
}

TEST(ScriptEmitters, CallTests) {
    struct Case {
        const char* name;
        ScriptTokens tokens;
        Tokens expected;
    };
    // Ends with the 15 of the branch that follows, so the tails joined to it start with the byte
    // after that: 11 for sense 0, 10 for sense 1 and 12 for sense 3.
    const Tokens b005 = {0x1A, 0xB0, 0x05, 0x34, 0x12, 0x34, 0x78, 0x56, 0x00, 0x15};
    // EmitCallTest0001 takes the length to be passed and adds 3 itself, so 10 gives 0D, and the
    // sum stops at FFFF. The 0056, item, 34 and constant tests write the skip as given. For B005
    // the kind picks both the tail and the skip over it: one byte gives 4, a 1E command gives 6.
    // Kind 9 brings no tail, yet its skip is 9.
    const Case cases[] = {
        {"0001", EmitCallTest0001(0x9001, 10),
         {0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x35, 0x04, 0x01, 0x90, 0x01, 0x15, 0x01, 0x80, 0x01, 0x41, 0x0D, 0x00,
          0xFF}},
        {"0001, skip saturated", EmitCallTest0001(0x9001, 0xFFFE),
         {0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x35, 0x04, 0x01, 0x90, 0x01, 0x15, 0x01, 0x80, 0x01, 0x41, 0xFF, 0xFF,
          0xFF}},
        {"0001 to a reference", EmitCallTest0001(0x9001, kEndRef),
         {0x1A, 0x80, 0x01, 0x33, 0x00, 0x01, 0x35, 0x04, 0x01, 0x90, 0x01, 0x15, 0x01, 0x80, 0x01, 0x41, kEndRef,
          kEndRef, 0xFF}},
        {"B005 kind 0, sense 1", EmitCallTestB005(0x1234, 0x5678, 0, 1),
         Join({b005, {0x10, 0xB0, 0x05, 0x00, 0x00, 0x41, 0x04, 0x00, 0xFF, 0x00}})},
        {"B005 kind 1, sense 0", EmitCallTestB005(0x1234, 0x5678, 1, 0),
         Join({b005, {0x11, 0xB0, 0x05, 0x00, 0x00, 0x41, 0x06, 0x00, 0xFF, 0x1E, 0x00, 0x00}})},
        {"B005 kind 2, sense 3", EmitCallTestB005(0x1234, 0x5678, 2, 3),
         Join({b005, {0x12, 0xB0, 0x05, 0x00, 0x00, 0x41, 0x06, 0x00, 0xFF, 0x1E, 0x00, 0x01}})},
        {"B005 kind 9: no tail", EmitCallTestB005(0x1234, 0x5678, 9, 0),
         Join({b005, {0x11, 0xB0, 0x05, 0x00, 0x00, 0x41, 0x09, 0x00, 0xFF}})},
        {"B005 parameter saturated", EmitCallTestB005(0x1234, -40000, 9, 0),
         {0x1A, 0xB0, 0x05, 0x34, 0x12, 0x34, 0x00, 0x00, 0x00, 0x15, 0x11, 0xB0, 0x05, 0x00, 0x00, 0x41, 0x09, 0x00,
          0xFF}},
        {"0056 param 1078", EmitCallTest0056Param1078(0x0102, 5),
         {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x78, 0x10, 0x01, 0x00, 0x05, 0x15, 0x00, 0x80, 0x01, 0x41, 0x02, 0x01,
          0xFF}},
        {"0056 param 102F", EmitCallTest0056Param102F(6, 0xFB),
         {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0xFB, 0x15, 0x00, 0x80, 0x01, 0x41, 0x06, 0x00,
          0xFF}},
        {"item variable 328", EmitItemVarTest(6, 328),
         {0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15, 0x10, 0xF1, 0x07, 0x00, 0x00, 0x41, 0x06, 0x00,
          0xFF}},
        {"item without a variable", EmitItemVarTest(6, 322),
         {0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15, 0x10, 0x00, 0x00, 0x00, 0x00, 0x41, 0x06, 0x00,
          0xFF}},
        {"34", EmitCallTest34(0x0102, 0xABCD, 0x9001),
         {0x1A, 0x80, 0x01, 0x34, 0x90, 0x01, 0xCD, 0xAB, 0x00, 0x15, 0x10, 0x80, 0x01, 0x00, 0x00, 0x41, 0x02, 0x01,
          0xFF}},
        {"34 B806", EmitCallTest34B806(6, 0x9001),
         {0x1A, 0x80, 0x01, 0x34, 0x90, 0x01, 0xB8, 0x06, 0x01, 0x01, 0x40, 0x00, 0x15, 0x00, 0x80, 0x01, 0x41, 0x06,
          0x00, 0xFF}},
        {"34 070B", EmitCallTest34070B(6, 0x9001),
         {0x1A, 0x80, 0x01, 0x34, 0x90, 0x01, 0x0B, 0x07, 0x00, 0x15, 0x00, 0x80, 0x01, 0x41, 0x06, 0x00, 0xFF}},
        {"constant 0", EmitConstantTest(0x0102, 0), {0x15, 0x10, 0x00, 0x00, 0x00, 0x01, 0x41, 0x02, 0x01, 0xFF}},
        {"constant 1", EmitConstantTest(6, 1), {0x15, 0x10, 0x00, 0x00, 0x00, 0x00, 0x41, 0x06, 0x00, 0xFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tokens.ToVector(), c.expected) << c.name;
}

TEST(ScriptEmitters, EveryItemKindWithAVariable) {
    struct Row {
        std::uint16_t kind;
        std::uint16_t variable;
    };
    // Kind 322 is left out because it has no variable and yields 0000. The twelve variables run
    // from F107 to F112 without a repeat, so two rows swapped by mistake would show.
    const Row rows[] = {{307, 0xF10A}, {321, 0xF108}, {323, 0xF10B}, {324, 0xF10C}, {325, 0xF10F}, {326, 0xF110},
                        {327, 0xF111}, {328, 0xF107}, {329, 0xF10D}, {330, 0xF109}, {331, 0xF112}, {332, 0xF10E}};
    for (const Row& row : rows) {
        const ScriptTokens tokens = EmitItemVarTest(0, row.kind);
        // Nine leading tokens and then 15 10 put the variable at positions 11 and 12, high byte
        // first.
        EXPECT_EQ(tokens[11] << 8 | tokens[12], row.variable) << row.kind;
    }
}

// P1, P2, Q, P2' and S.
const Tokens kP1 = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF1, 0x04, 0x01, 0x00, 0x01};
const Tokens kP2 = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0x3A, 0x06, 0x01, 0x00, 0x00};
const Tokens kQ = {0x1A, 0x88, 0x01, 0x34, 0x90, 0x01, 0xBA, 0x06, 0x01, 0xD0, 0x02};
// Differs from kP2 in the last byte alone, 01 for 00, and that byte is all that separates styles 3
// and 4.
const Tokens kP2On = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0x3A, 0x06, 0x01, 0x00, 0x01};
const Tokens kS = {0x1A, 0x88, 0x00, 0x33, 0x00, 0x01, 0xF8, 0x04, 0x01, 0x00, 0x00};

TEST(ScriptEmitters, TextInEveryStyle) {
    // A 00 closes the text, then come the number of arguments and the arguments themselves: 0x8801
    // is a variable and goes in bare, while 5 gets the type byte 00.
    const Tokens message = {0x11, 'A', 'B', 0x00, 0x02, 0x88, 0x01, 0x00, 0x05};
    struct Case {
        const char* name;
        std::string text;
        MessageStyle style;
        Tokens expected;
    };
    // An unknown style and an empty text both give no tokens at all, so no framing is left
    // standing without its message.
    const Case cases[] = {
        {"bare", "AB", MessageStyle::kBare, message},
        {"1", "AB", MessageStyle::kFramed1, Join({kP1, message, kS})},
        {"2", "AB", MessageStyle::kFramed2, Join({kP2, message, kS})},
        {"3", "AB", MessageStyle::kFramed3, Join({kQ, kP2, message, kS})},
        {"4", "AB", MessageStyle::kFramed4, Join({kQ, kP2On, message, kS})},
        {"5", "AB", static_cast<MessageStyle>(5), {}},
        {"empty text", "", MessageStyle::kFramed3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmitText(c.text, {0x8801, 5}, c.style).ToVector(), c.expected) << c.name;
    }
    // The argument count is written even when it is 0, so the list ends in two zeros, the text's
    // end and the count.
    EXPECT_EQ(EmitText("A", {}, MessageStyle::kBare).ToVector(), (Tokens{0x11, 'A', 0x00, 0x00}));
    // Shift-JIS bytes as they are.
    EXPECT_EQ(EmitText("あ", {}, MessageStyle::kBare).ToVector(), (Tokens{0x11, 0x82, 0xA0, 0x00, 0x00}));
}

// The text that EmitConditionalMessages supplies by itself, as its callers pass none. The literal
// has to be compiled as Shift-JIS for the lengths below to hold.
Tokens Fallback(MessageStyle style) { return EmitText("しかし なんともなかった。", {}, style).ToVector(); }

TEST(ScriptEmitters, ConditionalMessages) {
    // The closing jump carries this reference once with a 0 behind it, not twice as EmitJump does.
    constexpr std::uint32_t t = kScriptRefFromEnd + 3;
    const Tokens bare = Fallback(MessageStyle::kBare);
    // Twelve two-byte characters and a space make 25, and the opening 11, the closing 00 and the
    // count 0 make 28. The jump of 33 below depends on this length, so the test stops here if it
    // differs.
    ASSERT_EQ(bare.size(), 28u);
    // Passes the message and the jump behind it: 2 for its own two bytes, 28 and 3 make 33.
    const Tokens jumpPast = {0x12, 33, 0x00};
    const Tokens jumpAway = {0x12, t, 0x00};

    // Without any word there is no test, and the block opens with the jump past the message.
    EXPECT_EQ(EmitConditionalMessages(t, {}, MessageStyle::kBare, 0).ToVector(), Join({jumpPast, bare, jumpAway}));

    // One word: its skip (6) lands on the message.
    EXPECT_EQ(EmitConditionalMessages(t, {0x10000005}, MessageStyle::kBare, 0).ToVector(),
              Join({EmitCallTest0056Param1078(6, 5).ToVector(), jumpPast, bare, jumpAway}));

    // With a subject: its test skips group 1; group 1 then group 2, in input
    // order; each skip is the length built after it plus 6.
    const Tokens framed = Fallback(MessageStyle::kFramed1);
    // The skips are worked out from the last test back to the first: 6, then 20 + 6 = 26, 19 + 26
    // = 45 and 10 + 45 = 55.
    const Tokens group2Last = EmitCallTest34B806(6, 0x9001).ToVector();
    const Tokens group2First = EmitCallTest34(26, 0x0042, 0x9001).ToVector();
    const Tokens group1Last = EmitConstantTest(45, 1).ToVector();
    const Tokens group1First = EmitItemVarTest(55, 325).ToVector();
    // The words 0x30000000 | 325 and 0xF0000102 make group 1; 0x40000042 and 0xF0000001 make group
    // 2.
    const Tokens result = EmitConditionalMessages(t, {0x30000000 | 325, 0xF0000102, 0x40000042, 0xF0000001},
                                                  MessageStyle::kFramed1, 0x9001)
                              .ToVector();
    // Group 1 is 19 + 10 = 29 tokens long. The subject's test is given that length and writes 32.
    // The framed message has 28 + 11 + 11 = 50 tokens, so the jump past it is 55.
    EXPECT_EQ(result, Join({EmitCallTest0001(0x9001, 29).ToVector(), group1First, group1Last, group2First, group2Last,
                            {0x12, static_cast<std::uint32_t>(framed.size() + 5), 0x00}, framed, jumpAway}));
    // Where the skips land (each counts from its own low byte, 16 tokens into
    // its block): the subject's on group 2, the first block's on the message.
    const std::size_t subjectSkip = 16;
    const std::size_t firstSkip = 19 + 16;
    // In numbers, 16 + 32 = 48, the first token of group 2.
    EXPECT_EQ(subjectSkip + result[subjectSkip], 19u + 29u);
    // Here 35 + 55 = 90, which is 19 + 29 + 39 + 3: the subject's test, both groups and the jump.
    const std::size_t lands = firstSkip + result[firstSkip];
    // The compared range has to lie inside the result before std::equal may read it.
    ASSERT_LE(lands + framed.size(), result.size());
    EXPECT_TRUE(std::equal(framed.begin(), framed.end(), result.begin() + static_cast<std::ptrdiff_t>(lands)));
}

}  // namespace
