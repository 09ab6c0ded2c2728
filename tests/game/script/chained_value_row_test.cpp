/*
 * Pins how a row of an id and up to four values fills its gaps, and how it turns into script
 * tokens. A zero counts as a gap and takes the value before it, a rule the item form relies on
 * again in the last test. Each of the three token forms overwrites the caller's buffer and returns
 * it, so calls can be chained even on a temporary row.
 */
#include "game/script/chained_value_row.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

using namespace game;

namespace {

using Tokens = std::vector<std::uint32_t>;

TEST(ChainedValueRow, MissingValuesRepeatTheOneBefore) {
    struct Case {
        ChainedValueRow row;
        std::uint16_t expected[5];
    };
    // A zero in the first value has nothing before it to repeat, so {5, 0, 0, 0, 7} keeps its
    // zeros until the 7. Values left out of the braces behave like zeros.
    const Case cases[] = {
        {{0x742, 10, 0, 0, 0}, {0x742, 10, 10, 10, 10}},
        {{5, 1, 0, 3, 0}, {5, 1, 1, 3, 3}},
        {{5, 1, 2, 0, 4}, {5, 1, 2, 2, 4}},
        {{5, 0, 0, 0, 7}, {5, 0, 0, 0, 7}},
        {{5, 1}, {5, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const ChainedValueRow& r = c.row;
        EXPECT_EQ((std::vector<std::uint16_t>{r.id, r.value1, r.value2, r.value3, r.value4}),
                  std::vector<std::uint16_t>(std::begin(c.expected), std::end(c.expected)))
            << c.row.id << " " << c.row.value1;
    }
}

TEST(ChainedValueRow, ScriptTokens) {
    ScriptTokens out{1, 2, 3};
    ScriptTokens& same = ChainedValueRow(0x7C9, 0xFFFB).ToScriptTokens(out, 0xB800);
    EXPECT_EQ(&same, &out);
    // The word 0xB800 goes in high byte first, the id 0x7C9 low byte first, and of 0xFFFB only the
    // low byte FB is kept.
    EXPECT_EQ(out.ToVector(), (Tokens{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0xC9, 0x07, 0x01, 0x00, 0xFB}));
    EXPECT_EQ(ChainedValueRow(0x79A, 0xFFFF).ToScriptTokens(out, 0x1234).ToVector(),
              (Tokens{0x1A, 0x88, 0x00, 0x34, 0x12, 0x34, 0x9A, 0x07, 0x01, 0x00, 0xFF}));

    EXPECT_EQ(&ChainedValueRow(0x742, 10).ToScriptTokensWord(out), &out);
    EXPECT_EQ(out.ToVector(), (Tokens{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0x42, 0x07, 0x01, 0x01, 0x00, 0x0A}));
    // Typed at any value.
    EXPECT_EQ(ChainedValueRow(0x742, 0x8001).ToScriptTokensWord(out).ToVector(),
              (Tokens{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0x42, 0x07, 0x01, 0x01, 0x80, 0x01}));
}

TEST(ChainedValueRow, ItemScriptTokens) {
    // An address takes three tokens of the same value, so R stands three times in a row below.
    constexpr std::uint32_t R = 0x812C7;
    const Tokens expected{
        31,  176, 1,   0,   10,  26,  176, 2,   92,  184, 1,   21,  16,  176, 2,   0,   4,   65,  8,
        0,   255, 31,  176, 1,   0,   20,  26,  128, 1,   125, R,   R,   R,   1,   184, 1,   21,  1,
        128, 1,   65,  8,   0,   255, 34,  176, 1,   0,   2,   21,  1,   64,  14,  65,  8,   0,   255,
        34,  176, 1,   0,   2,   26,  136, 0,   52,  184, 1,   0x56, 0x07, 1,   176, 1};
    ScriptTokens out{1, 2, 3};
    EXPECT_EQ(&ChainedValueRow(0x0756, 10, 20).ToItemScriptTokens(out), &out);
    EXPECT_EQ(out.ToVector(), expected);
    EXPECT_EQ(out.size(), 73u);

    // Values past a byte keep their low byte; the second repeats the first.
    const Tokens wide = ChainedValueRow(0x1234, 0x1FF).ToItemScriptTokens(out).ToVector();
    EXPECT_EQ((Tokens{wide[4], wide[25], wide[68], wide[69]}), (Tokens{0xFF, 0xFF, 0x34, 0x12}));
}

}  // namespace
