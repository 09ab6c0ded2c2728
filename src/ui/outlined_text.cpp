/*
 * Draws outlined text by laying four shifted copies in one colour under a final copy in another;
 * the order matters, because the last copy must cover the middle.
 */
#include "ui/outlined_text.h"

namespace ui {

namespace {

platform::Rect Shifted(const platform::Rect& rect, int dx, int dy) {
    return platform::Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

void DrawOutlinedText(platform::ui::Canvas& canvas, int x, int y, int width, int height, const std::string& text,
                      std::uint32_t format, platform::ui::Color mainColor, platform::ui::Color subColor) {
    // For x 10 and width 100 the centre spans 11 to 109, so copies shifted by one pixel stay
    // within 10 to 110.
    const platform::Rect centre{x + 1, y + 1, x + width - 1, y + height - 1};
    const std::uint32_t flags = format | platform::ui::kTextNoClip;
    canvas.DrawText(text, Shifted(centre, 0, -1), flags, subColor);
    canvas.DrawText(text, Shifted(centre, -1, 0), flags, subColor);
    canvas.DrawText(text, Shifted(centre, 0, 1), flags, subColor);
    canvas.DrawText(text, Shifted(centre, 1, 0), flags, subColor);
    canvas.DrawText(text, centre, flags, mainColor);
}

}  // namespace ui
