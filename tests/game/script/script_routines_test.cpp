/*
 * Checks the lookup of a script routine by bank and id, and the condition code that is built from
 * one 32-bit word. BuildConditionTokens works on a ConditionBuilder that carries state between
 * calls: it appends a token list to `first` or `second` and adds the list's length to
 * runningLength. The next call derives its jump from that length, so the order of the calls shapes
 * the bytes. The tests need no simulated game, since they compare plain values.
 */
#include "game/script/script_routines.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

using namespace game;

namespace {

// Bank and id must match together: 2623 is a routine of bank 2, and asking bank 6 for it gives the
// same default ScriptRoutine as an unknown id. A failed lookup is therefore told by its value, not
// by an error.
TEST(ScriptRoutines, FindByBankAndId) {
    struct Case {
        std::uint16_t bank;
        std::uint16_t id;
        ScriptRoutine expected;
    };
    const Case cases[] = {
        {6, 3949, {}},
        {8, 4945, {DataOffset{0x8E29B}, 197}},
        {0, 1, {DataOffset{0xC7F07}, 261}},
        {2, 2675, {DataOffset{0x1D4F7}, 908}},
        {7, 3815, {DataOffset{0xB8BC9}, 55}},
        // The id of a bank-2 routine under another bank.
        {6, 2623, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindScriptRoutine(c.bank, c.id), c.expected) << c.bank << ", " << c.id;
    }
}

std::vector<std::uint32_t> Tokens(std::initializer_list<std::uint32_t> tokens) { return tokens; }

// The word's top four bits pick the form, and F words are matched whole. The operand after 41 is
// the running length R plus 6, low byte first: R = 0x1FA gives 0x200, hence 00 02.
TEST(ScriptRoutines, ConditionTokensByWordType) {
    enum class List { kFirst, kSecond };
    struct Case {
        const char* name;
        std::uint32_t word;
        int runningLength;
        List list;
        std::vector<std::uint32_t> tokens;
    };
    // Function id 0x1234 throughout.
    const Case cases[] = {
        {"type 1", 0x10000005, 10, List::kFirst,
         Tokens({0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x78, 0x10, 0x01, 0x00, 0x05, 0x15, 0x00, 0x80, 0x01, 0x41, 0x10,
                 0x00, 0xFF})},
        {"type 2, low byte only", 0x2ABCDE07, 0x1FA, List::kFirst,
         Tokens({0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x07, 0x15, 0x00, 0x80, 0x01, 0x41, 0x00,
                 0x02, 0xFF})},
        {"type 3, item kind 325", 0x30000000 | 325, 0, List::kFirst,
         Tokens({0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15, 0x10, 0xF1, 0x0F, 0x00, 0x00, 0x41, 0x06,
                 0x00, 0xFF})},
        {"type 3, item kind 336", 0x30000000 | 336, 0, List::kFirst,
         Tokens({0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15, 0x10, 0x00, 0x00, 0x00, 0x00, 0x41, 0x06,
                 0x00, 0xFF})},
        {"type 4", 0x4000ABCD, 0, List::kSecond,
         Tokens({0x1A, 0x80, 0x01, 0x34, 0x12, 0x34, 0xCD, 0xAB, 0x00, 0x15, 0x10, 0x80, 0x01, 0x00, 0x00, 0x41, 0x06,
                 0x00, 0xFF})},
        {"F0000001", 0xF0000001, 0, List::kSecond,
         Tokens({0x1A, 0x80, 0x01, 0x34, 0x12, 0x34, 0xB8, 0x06, 0x01, 0x01, 0x40, 0x00, 0x15, 0x00, 0x80, 0x01, 0x41,
                 0x06, 0x00, 0xFF})},
        {"F0000002", 0xF0000002, 0, List::kFirst,
         Tokens({0x1A, 0x80, 0x01, 0x34, 0x12, 0x34, 0x0B, 0x07, 0x00, 0x15, 0x00, 0x80, 0x01, 0x41, 0x06, 0x00, 0xFF})},
        {"F0000101", 0xF0000101, 0, List::kFirst, Tokens({0x15, 0x10, 0x00, 0x00, 0x00, 0x01, 0x41, 0x06, 0x00, 0xFF})},
        {"F0000102", 0xF0000102, 0x10000, List::kFirst,
         Tokens({0x15, 0x10, 0x00, 0x00, 0x00, 0x00, 0x41, 0x06, 0x00, 0xFF})},
        // The jump length takes R's low 16 bits.
        {"jump length wraps", 0x10000001, 0x1FFFF, List::kFirst,
         Tokens({0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x78, 0x10, 0x01, 0x00, 0x01, 0x15, 0x00, 0x80, 0x01, 0x41, 0x05,
                 0x00, 0xFF})},
        {"type 0", 0x00000001, 10, List::kSecond, {}},
        {"type 5", 0x50000001, 10, List::kSecond, {}},
        {"other fixed word", 0xF0000003, 10, List::kSecond, {}},
    };
    for (const Case& c : cases) {
        ConditionBuilder builder;
        builder.runningLength = c.runningLength;
        builder.functionId = 0x1234;
        BuildConditionTokens(builder, c.word);
        const std::vector<ScriptTokens>& built = c.list == List::kFirst ? builder.first : builder.second;
        const std::vector<ScriptTokens>& other = c.list == List::kFirst ? builder.second : builder.first;
        // A word of no known form still adds one list, an empty one, to `second`, so the size is 1
        // for it as well. Without the assertion built[0] could read past an empty vector.
        ASSERT_EQ(built.size(), 1u) << c.name;
        EXPECT_TRUE(other.empty()) << c.name;
        EXPECT_EQ(built[0].ToVector(), c.tokens) << c.name;
        // One token stands for one byte, so the length grows by the token count: 10 + 19 for type
        // 1, nothing for an unknown word.
        EXPECT_EQ(builder.runningLength, c.runningLength + static_cast<int>(c.tokens.size())) << c.name;
    }
}

// The second call sees what the first left behind: 10 + 19 tokens = 29, then 29 + 10 = 39.
TEST(ScriptRoutines, ConditionsAccumulateTheRunningLength) {
    ConditionBuilder builder;
    builder.runningLength = 10;
    BuildConditionTokens(builder, 0x10000005);
    EXPECT_EQ(builder.runningLength, 29);
    BuildConditionTokens(builder, 0xF0000101);
    ASSERT_EQ(builder.first.size(), 2u);
    // 29 + 6 bytes of jump.
    EXPECT_EQ(builder.first[1][7], 35u);
    EXPECT_EQ(builder.runningLength, 39);
}

}  // namespace
