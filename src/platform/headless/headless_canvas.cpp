/*
 * Turns drawing calls into entries of a frame that can be read back afterwards; no pixels are
 * produced. BeginFrame empties the lists, and each later call appends a copy of its arguments, a
 * text also with the font selected at that moment.
 */
#include "platform/headless/headless_canvas.h"

#include <cstdlib>

namespace platform::headless {
namespace {

constexpr int kDefaultFontHeight = 16;

}  // namespace

const TextRun* PaintedFrame::FindText(const std::string& text) const {
    for (const auto& run : texts) {
        if (run.text == text) {
            return &run;
        }
    }
    return nullptr;
}

HeadlessCanvas::HeadlessCanvas(ui::Size size) {
    frame_.size = size;
}

void HeadlessCanvas::Resize(ui::Size size) {
    frame_.size = size;
}

ui::Size HeadlessCanvas::GetSize() const {
    return frame_.size;
}

void HeadlessCanvas::SetFont(const ui::FontSpec& font) {
    font_ = font;
}

void HeadlessCanvas::Rectangle(const Rect& rect, ui::Color fill, ui::Color frame) {
    frame_.rectangles.push_back(FilledRect{rect, fill, frame, nextOrder_++});
}

void HeadlessCanvas::DrawText(const std::string& text, const Rect& rect, std::uint32_t format, ui::Color color) {
    frame_.texts.push_back(TextRun{text, rect, font_, format, color, nextOrder_++});
}

ui::Size HeadlessCanvas::TextExtent(const std::string& text) {
    const int height = font_.height == 0 ? kDefaultFontHeight : std::abs(font_.height);
    // Multiplies before halving: 3 bytes at height 15 give 45 / 2 = 22, not 3 * 7 = 21.
    return ui::Size{static_cast<int>(text.size()) * height / 2, height};
}

void HeadlessCanvas::BeginFrame() {
    frame_.texts.clear();
    frame_.rectangles.clear();
    // Both lists draw their numbers from this one counter, so a text and a rectangle can be
    // ordered against each other.
    nextOrder_ = 0;
}

}  // namespace platform::headless
