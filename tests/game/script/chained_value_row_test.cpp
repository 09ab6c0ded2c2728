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
    EXPECT_EQ(out.ToVector(), (Tokens{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0xC9, 0x07, 0x01, 0x00, 0xFB}));
    EXPECT_EQ(ChainedValueRow(0x79A, 0xFFFF).ToScriptTokens(out, 0x1234).ToVector(),
              (Tokens{0x1A, 0x88, 0x00, 0x34, 0x12, 0x34, 0x9A, 0x07, 0x01, 0x00, 0xFF}));

    EXPECT_EQ(&ChainedValueRow(0x742, 10).ToScriptTokensWord(out), &out);
    EXPECT_EQ(out.ToVector(), (Tokens{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0x42, 0x07, 0x01, 0x01, 0x00, 0x0A}));
    // Typed at any value.
    EXPECT_EQ(ChainedValueRow(0x742, 0x8001).ToScriptTokensWord(out).ToVector(),
              (Tokens{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x00, 0x42, 0x07, 0x01, 0x01, 0x80, 0x01}));
}

}  // namespace
