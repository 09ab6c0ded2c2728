/*
 * Draws one item of a page and tests whether a point hits it. Each style code selects a row of a
 * table that gives frame, text format and insets, so Draw itself has no cases per style. HitTest
 * looks only at the enabled flag and the rectangle, not at the style.
 */
#include "ui/setting_item.h"

#include <array>
#include <utility>

namespace ui {

namespace {

using namespace platform::ui;

struct StyleLook {
    bool drawn;
    bool framed;
    std::uint32_t format;
    int leftInset;
    int rightInset;
};

constexpr std::uint32_t kOneLine = kTextVCenter | kTextSingleLine;

// By style code.
constexpr std::array<StyleLook, 8> kStyleLooks{{
    {true, true, kTextCenter | kOneLine, 0, 0},
    {true, true, kOneLine, 5, 0},
    {true, false, kTextCenter | kOneLine, 0, 0},
    {true, false, kTextEndEllipsis | kOneLine, 0, 0},
    {true, true, kTextRight | kOneLine, 0, 5},
    {false, false, 0, 0, 0},
    {false, false, 0, 0, 0},
    {true, false, kTextWordBreak | kTextExpandTabs | kTextEndEllipsis, 0, 0},
}};

}  // namespace

SettingItem::SettingItem(std::string text, int x, int y, int width, int height, SettingItemStyle style)
    : text(std::move(text)), x(x), y(y), width(width), height(height), style(style) {}

void SettingItem::Draw(Canvas& canvas, const SettingItemColors& colors, const std::string& shown) const {
    // at() throws std::out_of_range for a code above 7, even for a disabled item.
    const StyleLook& look = kStyleLooks.at(static_cast<std::size_t>(style));
    if (!enabled || !look.drawn) return;
    const platform::Rect area{x, y, x + width, y + height};
    if (look.framed) canvas.Rectangle(area, colors.fill, colors.frame);
    const std::string& drawn = shown.empty() ? text : shown;
    if (drawn.empty()) return;
    // With style 4, x 100 and width 50 the text area ends at 145.
    canvas.DrawText(drawn, platform::Rect{area.left + look.leftInset, area.top, area.right - look.rightInset, area.bottom},
                    look.format, colors.text);
}

bool SettingItem::HitTest(Point point) const {
    // An item at x 475 with width 50 is hit from 476 to 524.
    return enabled && x < point.x && point.x < x + width && y < point.y && point.y < y + height;
}

}  // namespace ui
