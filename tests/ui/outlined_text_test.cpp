/*
 * Checks outlined text as the runs and rectangles that a headless canvas records, first by calling
 * the drawing function directly and then through a window that repaints. An outline is four copies
 * of the text shifted by one pixel, followed by the text itself, so both the positions and the
 * order of the runs matter.
 */
#include "ui/outlined_text.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_canvas.h"
#include "ui_fixture.h"

using namespace settings;
using namespace ui;

namespace {

using platform::Rect;
using platform::headless::HeadlessCanvas;
using platform::headless::TextRun;
namespace ui = platform::ui;

using OutlinedText = UiTest;

TEST_F(OutlinedText, FourOutlineRunsThenTheTextEachWithNoClip) {
    HeadlessCanvas canvas(ui::Size{100, 40});
    canvas.BeginFrame();
    DrawOutlinedText(canvas, 10, 20, 100, 40, "ケルナ", ui::kTextWordBreak, 0x00FF00, 0x000001);

    const auto& texts = canvas.Current().texts;
    // Stops the test on a wrong count, since the loop below indexes five runs. The centre is inset
    // by one pixel, so the shifted copies stay within 10..110 by 20..60.
    ASSERT_EQ(texts.size(), 5u);
    // Centre (11, 21, 109, 59); outline up, left, down, right.
    const Rect expected[] = {
        {11, 20, 109, 58}, {10, 21, 108, 59}, {11, 22, 109, 60}, {12, 21, 110, 59}, {11, 21, 109, 59},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, "ケルナ");
        EXPECT_EQ(texts[i].rect, expected[i]);
        EXPECT_EQ(texts[i].format, ui::kTextWordBreak | ui::kTextNoClip);
        // The text colour comes last, which puts the text on top of its outline.
        EXPECT_EQ(texts[i].color, i < 4 ? 0x000001u : 0x00FF00u);
    }
}

TEST_F(OutlinedText, PaintTextFillsTheBackgroundThenDrawsTheOutlinedText) {
    WriteIni("[VeyraTime]\nBackColor=RGB(1,2,3)\nMainColor=RGB(200,0,0)\nSubColor=RGB(0,0,9)\nFontSize=20\n"
             "FontWeight=700\nFontName=Gothic\n");
    ProbeWindow window;
    ASSERT_TRUE(window.Init());
    auto& headless = HeadlessOf(window);
    headless.Repaint();

    const auto& frame = headless.Frame();
    const int width = 10 * 22 + 6;
    const int height = 2 * 22 + 6;
    ASSERT_EQ(frame.rectangles.size(), 1u);
    // For a window of 226 by 50 this is (-1, -1, 227, 51), one pixel past it on each side.
    EXPECT_EQ(frame.rectangles[0].rect, (Rect{-1, -1, width + 1, height + 1}));
    // Red lies in the low byte: RGB(1,2,3) becomes 0x030201, and a red of 200 becomes 0x0000C8.
    EXPECT_EQ(frame.rectangles[0].fill, 0x030201u);
    EXPECT_EQ(frame.rectangles[0].frame, 0x0000C8u);

    ASSERT_EQ(frame.texts.size(), 5u);
    // A background painted after the first run would cover it.
    EXPECT_LT(frame.rectangles[0].order, frame.texts[0].order);
    const std::uint32_t format = ui::kTextCenter | ui::kTextVCenter | ui::kTextSingleLine | ui::kTextNoClip;
    for (const TextRun& run : frame.texts) {
        EXPECT_EQ(run.text, "abc");
        EXPECT_EQ(run.format, format);
        EXPECT_EQ(run.font, (ui::FontSpec{"Gothic", 20, 700}));
    }
    EXPECT_EQ(frame.texts[0].rect, (Rect{1, 0, width - 1, height - 2}));
    EXPECT_EQ(frame.texts[0].color, 0x090000u);
    EXPECT_EQ(frame.texts[4].rect, (Rect{1, 1, width - 1, height - 1}));
    EXPECT_EQ(frame.texts[4].color, 0x0000C8u);
}

}  // namespace
