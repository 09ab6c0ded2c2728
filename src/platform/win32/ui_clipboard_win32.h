#pragma once

#include "platform/win32/ui_windows_h_win32.h"

#include <string>

namespace platform::win32 {

// Clipboard text as CF_UNICODETEXT, converted from and to code page 932.
// `owner` owns what is put there. Reading gives an empty text when there is
// none or the clipboard cannot be opened; writing then does nothing.
std::string ReadClipboardText(HWND owner);
void WriteClipboardText(HWND owner, const std::string& text);

}  // namespace platform::win32
