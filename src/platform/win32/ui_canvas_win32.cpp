/*
 * Draws with GDI into a bitmap selected into a memory DC, so a picture can be built off screen and
 * then copied to a window or read back pixel by pixel. Resize and SetFont swap in a new bitmap or
 * font, and the drawing and measuring methods work with whatever is selected at that moment. The
 * objects that the DC started with are remembered at the first swap, because the destructor has to
 * select them back before it deletes the canvas's own.
 */
#include "platform/win32/ui_canvas_win32.h"

#include <algorithm>
#include <climits>

#include "platform/win32/ui_font_win32.h"
#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {
namespace {

// A bitmap compatible with the screen (a memory DC alone would give a
// monochrome one). Zero sizes get one pixel; the canvas still reports zero.
HBITMAP CreateScreenBitmap(ui::Size size) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap =
        CreateCompatibleBitmap(screen, std::max(size.width, 1), std::max(size.height, 1));
    ReleaseDC(nullptr, screen);
    return bitmap;
}

RECT ToRect(const Rect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

// GDI takes the length as an int; the cap keeps a huge size from turning negative, and DrawTextW
// would read -1 as "up to the terminator".
int WideLength(const std::wstring& text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

}  // namespace

Win32Canvas::Win32Canvas(ui::Size size) : size_(size) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (dc_ == nullptr) {
        return;
    }
    // Text leaves the pixels between its strokes alone, so a fill drawn earlier stays visible
    // behind it.
    SetBkMode(dc_, TRANSPARENT);
    bitmap_ = CreateScreenBitmap(size);
    if (bitmap_ != nullptr) {
        originalBitmap_ = SelectObject(dc_, bitmap_);
    }
}

Win32Canvas::~Win32Canvas() {
    if (dc_ != nullptr) {
        // A GDI object must not be deleted while a DC has it selected, so the DC gets its first
        // font and bitmap back before anything is deleted.
        if (originalFont_ != nullptr) {
            SelectObject(dc_, originalFont_);
        }
        if (originalBitmap_ != nullptr) {
            SelectObject(dc_, originalBitmap_);
        }
        DeleteDC(dc_);
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
}

void Win32Canvas::Resize(ui::Size size) {
    if (size == size_ || dc_ == nullptr) {
        // Without a DC the new size is still recorded and reported by GetSize.
        size_ = size;
        return;
    }
    HBITMAP bitmap = CreateScreenBitmap(size);
    // On failure the old bitmap and the old size both stay, so the two keep matching.
    if (bitmap == nullptr) {
        return;
    }
    HGDIOBJ previous = SelectObject(dc_, bitmap);
    // `previous` is the DC's own bitmap only if none was selected before; otherwise it is
    // `bitmap_`, which is deleted below now that it is deselected. Its picture is not carried
    // over.
    if (originalBitmap_ == nullptr) {
        originalBitmap_ = previous;
    }
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
    bitmap_ = bitmap;
    size_ = size;
}

ui::Size Win32Canvas::GetSize() const { return size_; }

void Win32Canvas::SetFont(const ui::FontSpec& font) {
    // The null test matters before the first font: a request equal to the default `fontSpec_` must
    // still create one.
    if (dc_ == nullptr || (font_ != nullptr && font == fontSpec_)) {
        return;
    }
    HFONT created = CreateUiFont(font);
    if (created == nullptr) {
        return;
    }
    HGDIOBJ previous = SelectObject(dc_, created);
    if (originalFont_ == nullptr) {
        originalFont_ = previous;
    }
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = created;
    fontSpec_ = font;
}

void Win32Canvas::Rectangle(const Rect& rect, ui::Color fill, ui::Color frame) {
    if (dc_ == nullptr) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, frame);
    // The right and bottom edges are exclusive: a rect from 0 to 10 paints pixels 0 to 9, frame
    // included. The old pen and brush go back first so that the new ones can be deleted.
    if (brush != nullptr && pen != nullptr) {
        HGDIOBJ oldBrush = SelectObject(dc_, brush);
        HGDIOBJ oldPen = SelectObject(dc_, pen);
        ::Rectangle(dc_, rect.left, rect.top, rect.right, rect.bottom);
        SelectObject(dc_, oldPen);
        SelectObject(dc_, oldBrush);
    }
    if (pen != nullptr) {
        DeleteObject(pen);
    }
    if (brush != nullptr) {
        DeleteObject(brush);
    }
}

void Win32Canvas::DrawText(const std::string& text, const Rect& rect, std::uint32_t format,
                           ui::Color color) {
    if (dc_ == nullptr) {
        return;
    }
    std::wstring wide = UiWide(text);
    // DrawTextW may write to its rectangle, for example with DT_CALCRECT, so it gets a copy.
    RECT area = ToRect(rect);
    SetTextColor(dc_, color);
    DrawTextW(dc_, wide.data(), WideLength(wide), &area, format);
}

ui::Size Win32Canvas::TextExtent(const std::string& text) {
    if (dc_ == nullptr) {
        return {};
    }
    const std::wstring wide = UiWide(text);
    SIZE extent{};
    if (!GetTextExtentPoint32W(dc_, wide.c_str(), WideLength(wide), &extent)) {
        return {};
    }
    return {extent.cx, extent.cy};
}

void Win32Canvas::CopyTo(HDC target) const {
    if (dc_ != nullptr) {
        BitBlt(target, 0, 0, size_.width, size_.height, dc_, 0, 0, SRCCOPY);
    }
}

std::optional<ui::Color> Win32Canvas::PixelAt(ui::Point point) const {
    // The test uses the reported size, not the bitmap's: a canvas of 0 by 0 has a one-pixel
    // bitmap, yet (0, 0) gives nothing because 0 >= 0.
    if (dc_ == nullptr || point.x < 0 || point.y < 0 || point.x >= size_.width ||
        point.y >= size_.height) {
        return std::nullopt;
    }
    const COLORREF color = GetPixel(dc_, point.x, point.y);
    if (color == CLR_INVALID) {
        return std::nullopt;
    }
    return static_cast<ui::Color>(color);
}

}  // namespace platform::win32
