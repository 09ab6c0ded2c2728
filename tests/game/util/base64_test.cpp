/*
 * Checks the Base64 pair in both directions over short byte strings, then feeds the decoder
 * malformed texts, each of which must give an empty optional instead of partial bytes.
 */
#include "game/util/base64.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(Base64, EncodesAndDecodesKnownTexts) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {std::string("\x00\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RejectsMalformedText) {
    // Padding is required and may only end the text: "Zg" lacks it, "Zg==Zg==" goes on after it.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "hunter2", "====", "Zm 9v"}) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << text;
    }
}

}  // namespace
