/*
 * Checks both directions between routine bytes and tokens, and the write of a linked list into the
 * game. A token is a literal byte or a reference to a place, and linking turns each reference into
 * a displacement counted from the reference's own slot. ScriptBytesToTokens goes the other way for
 * the operands of 35 and 7D, turning displacements into absolute places so that code can move.
 * LinkScriptRoutine looks up the routine, links the list for its offset and writes it whole or not
 * at all.
 */
#include "game/script/script_tokens.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/script/script_routines.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Tokens = std::vector<std::uint32_t>;

// A reference to byte n of the list, independent of where the routine lies.
constexpr std::uint32_t FromStart(std::uint32_t n) { return kScriptRefFromStart + n; }
// Counts back from the list's length: FromEnd(1) in a list of 20 is index 19.
constexpr std::uint32_t FromEnd(std::uint32_t n) { return kScriptRefFromEnd + n; }

// `count` tokens: `tokens` at `at`, 06 everywhere else.
Tokens Padded(std::uint32_t count, std::uint32_t at, const Tokens& tokens) {
    // Nothing checks the range, so at + tokens.size() must not exceed count.
    Tokens out(count, 0x06);
    for (std::size_t i = 0; i < tokens.size(); ++i) out[at + i] = tokens[i];
    return out;
}

Bytes PaddedBytes(std::uint32_t count, std::uint32_t at, const Bytes& bytes) {
    Bytes out(count, 0x06);
    for (std::size_t i = 0; i < bytes.size(); ++i) out[at + i] = bytes[i];
    return out;
}

// The displacement is the target minus the slot of its first byte. In the padded list of 20 the
// reference sits in slot 6 and means index 19, so 13 = 0x0D is written. It takes three bytes after
// an output byte 7D and two otherwise, and the slots it covers must exist in the list; if they
// don't, the whole result is empty.
TEST(ScriptTokens, LinkResolvesReferences) {
    struct Case {
        const char* name;
        std::uint32_t routine;
        Tokens tokens;
        Bytes expected;
    };
    const Case cases[] = {
        {"literals", 0x8C9AD, {0x00, 0xFF, 0x12}, {0x00, 0xFF, 0x12}},
        {"from the start: target - slot", 0x8C9AD, {0x12, FromStart(10), FromStart(10)}, {0x12, 0x09, 0x00}},
        {"from the end: the list's last byte", 0x8C9AD, Padded(20, 5, {0x41, FromEnd(1), 0}),
         PaddedBytes(20, 5, {0x41, 0x0D, 0x00})},
        {"absolute: depends on the routine's place", 0x8C000, Padded(6, 3, {0x35, 0x8C9AD, 0}),
         PaddedBytes(6, 3, {0x35, 0xA9, 0x09})},
        {"after 7D three bytes", 0x1000, {0x7D, 0x11000, 0, 0, 0x06}, {0x7D, 0xFF, 0xFF, 0x00, 0x06}},
        {"after 35 two bytes", 0x1000, {0x35, 0x11000, 0, 0x06}, {0x35, 0xFF, 0xFF, 0x06}},
        {"backwards, two bytes", 0x1000, {0x06, 0x06, 0x06, 0x12, FromStart(1), 0}, {6, 6, 6, 0x12, 0xFD, 0xFF}},
        {"backwards, three bytes", 0x1000, {0x06, 0x06, 0x06, 0x7D, FromStart(1), 0, 0},
         {6, 6, 6, 0x7D, 0xFD, 0xFF, 0xFF}},
        {"a reference first takes two", 0x1000, {FromStart(4), 0, 0x7D, 0x00, 0x01}, {0x04, 0x00, 0x7D, 0x00, 0x01}},
        // Only the last output byte counts, whatever it meant.
        {"a displacement ending in 7D", 0x1000, {0x12, FromStart(0x7D02), 0, FromStart(0), 0, 0},
         {0x12, 0x01, 0x7D, 0xFD, 0xFF, 0xFF}},
        {"the companion slots are never read", 0x1000, {0x12, FromStart(3), 0xFFFFFFFF}, {0x12, 0x02, 0x00}},
        {"a reference in the last slot", 0x1000, {0x12, 0x06, FromStart(0)}, {}},
        {"a 24-bit reference one slot short", 0x1000, {0x7D, FromStart(0), 0}, {}},
    };
    for (const Case& c : cases) {
        const Data::Array<std::uint8_t> linked = LinkScriptTokens(ScriptTokens(c.tokens), DataOffset{c.routine});
        EXPECT_EQ(linked.ToVector(), c.expected) << c.name;
    }
}

// Uses a real routine of bank 8 so that offset and length come from the lookup, as they do in
// LinkScriptRoutine.
class ScriptLink : public sim::AttachedGameTest {
protected:
    static constexpr std::uint16_t kBank = 8;
    static constexpr std::uint16_t kId = 4912;
    const ScriptRoutine routine = FindScriptRoutine(kBank, kId);
};

// A list shorter than the routine is written at its own length, without padding. One token too
// many, an empty list or a reference that can't be linked leaves the log empty, so no partial
// routine reaches the game.
TEST_F(ScriptLink, WritesExactlyTheListAtTheRoutine) {
    const std::uint32_t at = routine.offset.Value();
    const Tokens tokens = Padded(routine.length, 4, {0x35, 0x8C000, 0, 0x12, FromEnd(1), 0});
    struct Case {
        const char* name;
        Tokens tokens;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {"five literals", {1, 2, 3, 4, 5}, {{at, {1, 2, 3, 4, 5}}}},
        {"the routine's length",
         tokens,
         // 0x8C000 - (0x8C9AD + 5) and (214 - 1) - 8.
         {{at, PaddedBytes(routine.length, 4, {0x35, 0x4E, 0xF6, 0x12, 205, 0})}}},
        {"one token too many", Padded(routine.length + 1, 0, {}), {}},
        {"empty", {}, {}},
        {"a reference without its companion", {0x06, FromStart(0)}, {}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        LinkScriptRoutine(ScriptTokens(c.tokens), kBank, kId);
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(ScriptLink, WritesNothingForAnUnknownRoutineOrWithoutTheBlock) {
    LinkScriptRoutine({1, 2, 3}, 6, 3949);
    LinkScriptRoutine({1, 2, 3}, 2, 4912);
    // Must come after the other two calls: without a block address they would write nothing
    // whatever the lookup said, and would prove nothing.
    TheGameProcessState().dataBlockAddress = GameAddress{};
    LinkScriptRoutine({1, 2, 3}, kBank, kId);
    EXPECT_TRUE(game.WriteLog().empty());
}

// An operand becomes its absolute target, repeated in each slot it takes, so the token count
// equals the byte count. With the source at 0x1000, 35 FE FF has its operand at 0x1001 and means
// 0x1001 - 2 = 0xFFF. A 35 or 7D without its full operand stays a literal.
TEST(ScriptTokens, BytesToTokens) {
    struct Case {
        const char* name;
        Bytes bytes;
        Tokens expected;
    };
    const Case cases[] = {
        {"35: two bytes, signed", {0x35, 0xFE, 0xFF}, {0x35, 0xFFF, 0xFFF}},
        {"7D: three bytes", {0x7D, 0x10, 0x00, 0x00}, {0x7D, 0x1011, 0x1011, 0x1011}},
        {"7D: negative", {0x06, 0x7D, 0x00, 0xFF, 0xFF}, {0x06, 0x7D, 0x1002 - 0x100, 0x1002 - 0x100, 0x1002 - 0x100}},
        {"jumps stay bytes", {0x12, 0x05, 0x00}, {0x12, 0x05, 0x00}},
        {"after an operand", {0x35, 0x00, 0x01, 0x35, 0x7D}, {0x35, 0x1101, 0x1101, 0x35, 0x7D}},
        {"35 at the end", {0x06, 0x35}, {0x06, 0x35}},
        {"35 one byte short", {0x35, 0x10}, {0x35, 0x10}},
        {"7D two bytes short", {0x7D, 0x10, 0x35}, {0x7D, 0x10, 0x35}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        const ScriptTokens tokens = ScriptBytesToTokens(Data::Array<std::uint8_t>(c.bytes), 0x1000);
        EXPECT_EQ(tokens.ToVector(), c.expected) << c.name;
    }
}

TEST_F(ScriptLink, ConvertedCodeLinksBackToItsBytes) {
    // Calls forwards and backwards, 16 and 24 bits, and relative jumps.
    Bytes code = PaddedBytes(routine.length, 0, {0x1A, 0x80, 0x01, 0x35, 0x10, 0xF0, 0x01, 0x12, 0x05, 0x00});
    const Bytes tail = {0x1A, 0x88, 0x00, 0x7D, 0x00, 0x10, 0x00, 0x00, 0x7D, 0xF0, 0xFF, 0xFF, 0x41, 0x03, 0x00, 0x35};
    // The tail ends in a lone 35, which must stay a literal at the very end of the routine. The 06
    // filler holds no call opcode, so only the planted calls are converted.
    std::copy(tail.begin(), tail.end(), code.end() - static_cast<std::ptrdiff_t>(tail.size()));

    const std::uint32_t at = routine.offset.Value();
    LinkScriptRoutine(ScriptBytesToTokens(Data::Array<std::uint8_t>(code), at), kBank, kId);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{at, code}}));

    // Code copied from elsewhere keeps its call targets.
    game.ClearWriteLog();
    // The target is source + 1 + 0x10. Seen from the new operand slot at + 1 that is 0x10 - 0x300
    // = -0x2F0, or 0xFD10, written as 10 FD.
    const std::uint32_t source = at - 0x300;
    LinkScriptRoutine(ScriptBytesToTokens(Data::Array<std::uint8_t>(Bytes{0x35, 0x10, 0x00, 0x06}), source), kBank,
                      kId);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{at, {0x35, 0x10, 0xFD, 0x06}}}));
}

}  // namespace
