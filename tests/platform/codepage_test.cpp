#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::string U8(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

struct Sample {
    std::string cp932;
    std::string utf8;
};

TEST(PlatformCodePage, RoundTripsShiftJisSamples) {
    const Sample samples[] = {
        {"", ""},
        {"abc 123", "abc 123"},
        {"\x83\x5C", U8(u8"ソ")},  // trail bytes that look like '\'
        {"\x95\x5C", U8(u8"表")},
        {"\x94\x5C", U8(u8"能")},
        {"\x83\x5C\x5C\x95\x5C[", U8(u8"ソ\\表[")},
        {"\x96\xC0\x8B\x7B\x92\x54\x96\x4B\x8B\x4C", U8(u8"迷宮探訪記")},
        {"\xB1\xB2\xB3", U8(u8"ｱｲｳ")},  // half-width katakana
        {"\x87\x40\xFB\xFC", U8(u8"①髙")},  // NEC and IBM extensions of code page 932
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.utf8);
        EXPECT_EQ(platform::Cp932ToUtf8(sample.cp932), sample.utf8);
        EXPECT_EQ(platform::Utf8ToCp932(sample.utf8), sample.cp932);
    }
}

TEST(PlatformCodePage, CharactersOutsideTheCodePageBecomeTheReplacement) {
    EXPECT_EQ(platform::Utf8ToCp932(U8(u8"a한b"), '?'), "a?b");
    EXPECT_EQ(platform::Utf8ToCp932(U8(u8"ソ😀x"), '?'), "\x83\x5C?x");
    EXPECT_EQ(platform::Utf8ToCp932(U8(u8"한한")), "  ");
}

TEST(PlatformCodePage, InvalidInputGivesNothing) {
    for (const std::string_view utf8 : {"\xC3\x28", "\xC0\xAF", "a\xE3\x81", "\xED\xA0\x80", "a\xFF"}) {
        EXPECT_EQ(platform::Utf8ToCp932(utf8), std::nullopt) << ::testing::PrintToString(utf8);
    }
    for (const std::string_view cp932 : {"\x83", "a\x81\x20"}) {
        EXPECT_EQ(platform::Cp932ToUtf8(cp932), std::nullopt) << ::testing::PrintToString(cp932);
    }
}

// One bad byte or a cut character costs one U+FFFD, never the whole text.
TEST(PlatformCodePage, ReplacingConversionKeepsWhatConverts) {
    const std::string bad = U8(u8"\uFFFD");
    const Sample samples[] = {
        {"", ""},
        {"\x83\x5C\x95\x5C", U8(u8"ソ表")},             // nothing to replace
        {"a\x83", "a" + bad},                            // a character cut off at the end
        {"\x83\x5C\x83", U8(u8"ソ") + bad},
        {"a\x81\x20" "b", "a" + bad + " b"},              // a lead byte before a byte that cannot follow it
        {"\x80" "a\xA0" "b\xFD\xFE\xFF", bad + "a" + bad + "b" + bad + bad + bad},  // bytes that start nothing
        {"\x85\x40" "x", bad + "@x"},                     // no character; '@' is read again
        {"\x85\x9F\x82\xA0", bad + U8(u8"あ")},          // no character; both bytes go
        {"\x83\xFD\x83\x5C", bad + U8(u8"ソ")},
        {"\xFF\x83\x5C\x5C", bad + U8(u8"ソ\\")},       // after a bad byte, trail bytes are still trail bytes
        {"\x96\xC0\x8B\x7B\x80\x92\x54\x96\x4B\x8B", U8(u8"迷宮") + bad + U8(u8"探訪") + bad},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(::testing::PrintToString(sample.cp932));
        EXPECT_EQ(platform::Cp932ToUtf8Replacing(sample.cp932), sample.utf8);
    }
}

}  // namespace
