#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/canvas.h"

namespace ui {

// Draws `text` in the box (x, y, width, height) with a one-pixel outline:
// four times in `subColor`, moved one pixel up, left, down and right, then
// once in `mainColor`, always with kTextNoClip added to `format`.
void DrawOutlinedText(platform::ui::Canvas& canvas, int x, int y, int width, int height, const std::string& text,
                      std::uint32_t format, platform::ui::Color mainColor, platform::ui::Color subColor);

}  // namespace ui
