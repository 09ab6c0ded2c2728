/*
 * Checks the bounded message list behind the sub-window and the text rendered from it into the
 * hack context. Adding drops the oldest message once the maximum is passed, and each add or clear
 * renders the text anew. The network log follows the same scheme but has its own text, so the two
 * must not overwrite each other.
 */
#include "hack/sub_window_message_control.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "hack/hack_context.h"
#include "hack/veyra_hack_network_data.h"

using namespace hack;

namespace {

// Both ends are included: Numbered(2, 4) gives m2, m3, m4.
std::deque<std::string> Numbered(int first, int last) {
    std::deque<std::string> lines;
    for (int i = first; i <= last; ++i) lines.push_back("m" + std::to_string(i));
    return lines;
}

// An empty header gives no line at all, not a blank one.
std::string Rendered(const std::string& header, const std::deque<std::string>& lines) {
    std::string text = header.empty() ? "" : header + "\n";
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(SubWindowMessageControl, AddMessageKeepsTheNewestUpToTheMaximum) {
    struct Case {
        int maximum;
        int added;
        std::string header;
        int firstKept;
    };
    const Case cases[] = {
        {10, 10, "", 1},
        {10, 11, "", 2},  // the eleventh drops the first
        {10, 25, "Head", 16},
        {3, 5, "Head", 3},
        {1, 2, "", 2},
    };
    for (const Case& c : cases) {
        // Labels a failure with both numbers in one: maximum 10 with 11 added shows as 1011.
        SCOPED_TRACE(c.maximum * 100 + c.added);
        VeyraHackSubWindowMessageControl control;
        control.maximum = c.maximum;
        control.header = c.header;
        for (int i = 1; i <= c.added; ++i) control.AddMessage("m" + std::to_string(i));
        EXPECT_EQ(control.messages, Numbered(c.firstKept, c.added));
        EXPECT_EQ(TheHackContext().infoText, Rendered(c.header, Numbered(c.firstKept, c.added)));
    }
}

TEST(SubWindowMessageControl, AnEmptyMessageTakesASlotButNoLine) {
    VeyraHackSubWindowMessageControl control;
    control.maximum = 2;
    control.AddMessage("a");
    control.AddMessage("");
    EXPECT_EQ(TheHackContext().infoText, "a\n");
    // The two slots hold "a" and the empty message, so "b" pushes out "a". The empty message stays
    // in the list and still adds no line.
    control.AddMessage("b");
    EXPECT_EQ(TheHackContext().infoText, "b\n");
    EXPECT_EQ(control.messages.size(), 2u);
}

TEST(SubWindowMessageControl, ClearLeavesTheHeaderOrTheFallbackText) {
    VeyraHackSubWindowMessageControl control;
    control.AddMessage("a");
    control.Clear();
    EXPECT_TRUE(control.messages.empty());
    // With neither header nor messages the text falls back to a fixed one instead of becoming
    // empty.
    EXPECT_EQ(TheHackContext().infoText, "VeyraHack-SubWindow");

    control.header = "Head";
    control.AddMessage("b");
    control.Clear();
    EXPECT_EQ(TheHackContext().infoText, "Head\n");
}

TEST(SubWindowMessageControl, TheNetworkLogWritesTheNetworkTextOnly) {
    TheHackContext().infoText = "info";
    VeyraHackNetwork::NetworkData data;
    for (int i = 1; i <= 11; ++i) data.AddMessage("m" + std::to_string(i));
    // Eleven messages go in and m2 to m11 remain, so the log holds ten without a maximum being set
    // here.
    EXPECT_EQ(TheHackContext().networkText, Rendered("", Numbered(2, 11)));
    EXPECT_EQ(TheHackContext().infoText, "info");
}

}  // namespace
