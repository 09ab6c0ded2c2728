#pragma once

#include "platform/win32/ui_windows_h_win32.h"

#include <optional>

#include "platform/ui/canvas.h"

namespace platform::win32 {

// A memory DC holding a bitmap compatible with the screen, with its font.
class Win32Canvas final : public ui::Canvas {
public:
    explicit Win32Canvas(ui::Size size);
    ~Win32Canvas() override;
    Win32Canvas(const Win32Canvas&) = delete;
    Win32Canvas& operator=(const Win32Canvas&) = delete;

    void Resize(ui::Size size) override;
    ui::Size GetSize() const override;
    void SetFont(const ui::FontSpec& font) override;
    void Rectangle(const Rect& rect, ui::Color fill, ui::Color frame) override;
    void DrawText(const std::string& text, const Rect& rect, std::uint32_t format,
                  ui::Color color) override;
    ui::Size TextExtent(const std::string& text) override;

    // Copies the whole bitmap to `target` at (0, 0).
    void CopyTo(HDC target) const;
    // The colour of one pixel; nothing outside the bitmap. Used by tests.
    std::optional<ui::Color> PixelAt(ui::Point point) const;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ originalBitmap_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    ui::FontSpec fontSpec_;
    ui::Size size_;
};

}  // namespace platform::win32
