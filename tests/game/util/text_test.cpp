#include "game/util/text.h"

#include <gtest/gtest.h>

#include "game/util/sjis_text.h"

using namespace game;

TEST(Text, SplitString) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitStringToVector("a,b,", ","), (V{"a", "b", ""}));
    EXPECT_EQ(SplitStringToVector("", ","), (V{""}));
    EXPECT_EQ(SplitStringToVector("a::b", "::"), (V{"a", "b"}));
    EXPECT_EQ(SplitStringToVector("abc", ""), (V{"abc"}));
    EXPECT_EQ(SplitString("x,y", ",").size(), 2u);
}

TEST(Text, ReplaceAllDoesNotRescanReplacements) {
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("a-b-c", "-", ""), "abc");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, CodePageRoutines) {
    // "ソ表" in Shift-JIS: both trail bytes are '\'.
    const std::string sjis = "\x83\x5C\x95\x5C";
    const std::string utf8 = "\xE3\x82\xBD\xE8\xA1\xA8";
    EXPECT_EQ(AnsiToUtf8(sjis), utf8);
    EXPECT_EQ(Utf8ToAnsi(utf8), sjis);
    EXPECT_EQ(ThreadAnsiToUtf8(sjis + std::string("\0tail", 5)), utf8);
    EXPECT_EQ(Utf8ToAnsi("a\xED\x95\x9C" "b"), "a b");  // Hangul is outside the code page
    EXPECT_EQ(AnsiToUtf8(""), "");
    EXPECT_EQ(AnsiToUtf8("a\x83"), "a\xEF\xBF\xBD");  // a cut character costs U+FFFD, not the text
    EXPECT_EQ(ThreadAnsiToUtf8(std::string("\x80" "b\0c", 4)), "\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf8ToAnsi("\xFF"), "");
    // The literal itself is compiled to Shift-JIS.
    EXPECT_EQ(std::string("ケルナ"), "\x83\x50\x83\x8B\x83\x69");
}

TEST(Text, SjisCutKeepsCharactersWhole) {
    const std::string name = "ケルナケルナ";  // 12 bytes
    EXPECT_EQ(CutSjisBytes(name, 9), "ケルナケ");
    EXPECT_EQ(CutSjisBytes("aソ", 2), "a");
    EXPECT_EQ(CutSjisBytes("abc", 9), "abc");
    EXPECT_EQ(CutSjisBytes("\x83", 9), "");  // a lone lead byte at the end is dropped
    EXPECT_EQ(CutSjisBytes("ab\x83", 3), "ab");
    EXPECT_EQ(CutSjisBytes("a\x81\x81", 9), "a\x81\x81");  // a trail byte that looks like a lead byte
    EXPECT_EQ(FindLastSjisChar("\x83\x5C" "a", '\\'), std::string::npos);
    EXPECT_EQ(FindLastSjisChar("a\\\x83\x5C", '\\'), 1u);
}

TEST(Text, LongestLineLengthCountsBytesOfEveryLine) {
    EXPECT_EQ(LongestLineLength(""), 0);
    EXPECT_EQ(LongestLineLength("ab\nabcd\nabc"), 4);
    EXPECT_EQ(LongestLineLength("a\nなし　なし"), 10);
    EXPECT_EQ(LongestLineLength("abc\n"), 3);
}
