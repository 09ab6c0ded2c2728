#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/canvas.h"

namespace ui {

// How a settings page item is drawn; the values are the page's style codes.
enum class SettingItemStyle : std::uint8_t {
    kFramedCentered = 0,  // frame, text centred
    kFramedLeft = 1,      // frame, text 5 pixels from the left
    kCentered = 2,        // text centred
    kLeftEllipsis = 3,    // text from the left, cut with an ellipsis
    kFramedRight = 4,     // frame, text 5 pixels from the right
    kHidden = 5,          // 5 and 6: nothing
    kHiddenToo = 6,
    kWrapped = 7,         // word-wrapped, tabs expanded, ellipsis
};

struct SettingItemColors {
    platform::ui::Color fill = 0;   // inside the frame
    platform::ui::Color frame = 0;
    platform::ui::Color text = 0;
};

// One drawn item of the settings page: a label, a colour swatch or a button.
class SettingItem {
public:
    SettingItem() = default;
    SettingItem(std::string text, int x, int y, int width, int height, SettingItemStyle style);

    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SettingItemStyle style = SettingItemStyle::kLeftEllipsis;
    bool enabled = true;  // false: neither drawn nor hit

    // A non-empty `text` is drawn in place of the item's own this time.
    void Draw(platform::ui::Canvas& canvas, const SettingItemColors& colors, const std::string& text = {}) const;
    // Strictly inside: a point on the border is no hit.
    bool HitTest(platform::ui::Point point) const;
};

}  // namespace ui
