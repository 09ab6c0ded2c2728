#pragma once

#include <string>

#include "platform/ui/ui_types.h"

namespace platform::ui {

// A window's off-screen bitmap. Texts are code page 932.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void Resize(Size size) = 0;
    virtual Size GetSize() const = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    // Fills `rect` with `fill`, framed by a 1-pixel line of `frame`.
    virtual void Rectangle(const Rect& rect, Color fill, Color frame) = 0;
    // Draws `text` in `rect` with the TextFormat flags and colour; the
    // background is left as it is.
    virtual void DrawText(const std::string& text, const Rect& rect, std::uint32_t format, Color color) = 0;
    // Extent of `text` in the current font.
    virtual Size TextExtent(const std::string& text) = 0;
};

}  // namespace platform::ui
