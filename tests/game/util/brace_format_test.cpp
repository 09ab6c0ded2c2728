/*
 * Pins how a brace format turns integers and texts into a string, and which formats are refused
 * with std::invalid_argument. The append form is checked on a string that already holds text,
 * which must stay in front.
 */
#include "game/util/brace_format.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

using namespace game;

TEST(BraceFormat, NumbersAndTextsByTheirWidths) {
    // "ボ" and "マ" end in the bytes of '{' and '}'.
    const std::string bo = "ボ";
    const std::string ma = "マ";
    // These stop the test if the literals were compiled in another encoding, since the last table
    // case would then hold no stray brace bytes.
    ASSERT_EQ(bo, "\x83{");
    ASSERT_EQ(ma, "\x83}");
    struct Case {
        std::string got;
        std::string want;
    };
    // A width is a minimum and the sign counts in it: -5 under 03 gives "-05", while 12345 under 3
    // keeps its five digits.
    const Case cases[] = {
        {BraceFormat("{:d}", {std::int64_t{-123}}), "-123"},
        {BraceFormat("{:5d}|{:3d}", {42, 12345}), "   42|12345"},
        {BraceFormat("{:02d}:{:02d}:{:02d}", {1, 0, 123}), "01:00:123"},
        {BraceFormat("{:02d} {:03d} {:02d}", {-1, -5, -30}), "-1 -05 -30"},
        {BraceFormat("{:7d}T", {std::uint32_t{4000000000u}}), "4000000000T"},
        {BraceFormat("{:d}{:s} ", {3, "階"}), "3階 "},
        {BraceFormat("[{:8s}]", {"ab"}), "[ab      ]"},
        // Two-byte characters count two bytes; a longer text is not cut.
        {BraceFormat("[{:8s}]", {"会心剣"}), "[会心剣  ]"},
        {BraceFormat("[{:4s}]", {"会心剣"}), "[会心剣]"},
        {BraceFormat("[{:s}]", {std::string()}), "[]"},
        {BraceFormat("{{{:d}}}", {7}), "{7}"},
        {BraceFormat(bo + "{:d}" + ma, {7}), bo + "7" + ma},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

    std::string out = "x";
    AppendBraceFormat(out, "{:3d}F", {7});
    EXPECT_EQ(out, "x  7F");
}

TEST(BraceFormat, AFormatOutsideTheNotationThrows) {
    const auto fails = [](std::string_view format, std::initializer_list<BraceArg> args) {
        EXPECT_THROW(BraceFormat(format, args), std::invalid_argument) << format;
    };
    // Arguments must match the placeholders in number and kind, so one "{:d}" refuses none, two,
    // or a text.
    fails("{:d}", {});
    fails("{:d}", {1, 2});
    fails("{:d}", {"text"});
    fails("{:s}", {1});
    fails("{:x}", {1});
    fails("{:05s}", {"a"});
    fails("{:5 d}", {1});
    fails("{d}", {1});
    fails("{:d", {1});
    fails("a}b", {});
}
