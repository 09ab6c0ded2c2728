/*
 * Creates a GDI font from a font description, cutting the face name to 31 characters because the
 * limit of 32 includes the terminator.
 */
#include "platform/win32/ui_font_win32.h"

#include <string>

#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {

HFONT CreateUiFont(const ui::FontSpec& font) {
    const std::wstring face = UiWide(font.face).substr(0, LF_FACESIZE - 1);
    return CreateFontW(font.height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       FIXED_PITCH | FF_MODERN, face.c_str());
}

}  // namespace platform::win32
