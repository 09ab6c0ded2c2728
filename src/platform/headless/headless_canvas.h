#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_types.h"

namespace platform::headless {

// One DrawText call as painted. `text` keeps the code page 932 bytes.
struct TextRun {
    std::string text;
    Rect rect;
    ui::FontSpec font;
    std::uint32_t format = 0;
    ui::Color color = 0;
    int order = 0;  // position among all drawing calls of the frame
};

// One Rectangle call as painted.
struct FilledRect {
    Rect rect;
    ui::Color fill = 0;
    ui::Color frame = 0;
    int order = 0;
};

// What one paint drew, in drawing order.
struct PaintedFrame {
    ui::Size size;
    std::vector<TextRun> texts;
    std::vector<FilledRect> rectangles;

    // The first run whose text is exactly `text`; null when none.
    const TextRun* FindText(const std::string& text) const;
    bool HasText(const std::string& text) const { return FindText(text) != nullptr; }
};

// Records the drawing calls of one paint as a display list.
// TextExtent is a fixed metric so that layouts are stable: width = bytes x
// height / 2 (a double-byte character counts two bytes), height = the font's
// height (16 when it is 0; a negative height counts as its magnitude).
class HeadlessCanvas final : public ui::Canvas {
public:
    explicit HeadlessCanvas(ui::Size size);

    void Resize(ui::Size size) override;
    ui::Size GetSize() const override;
    void SetFont(const ui::FontSpec& font) override;
    void Rectangle(const Rect& rect, ui::Color fill, ui::Color frame) override;
    void DrawText(const std::string& text, const Rect& rect, std::uint32_t format, ui::Color color) override;
    ui::Size TextExtent(const std::string& text) override;

    // Starts a new display list (the font is kept, as a selected font is).
    void BeginFrame();
    const PaintedFrame& Current() const { return frame_; }
    const ui::FontSpec& Font() const { return font_; }

private:
    PaintedFrame frame_;
    ui::FontSpec font_;
    int nextOrder_ = 0;
};

}  // namespace platform::headless
