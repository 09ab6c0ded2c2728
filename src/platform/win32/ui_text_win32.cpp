/*
 * Converts between the UI's code page 932 text and the UTF-16 of the system's W functions. Both
 * ways build on the shared conversions, with a lenient second attempt added for text that the
 * strict one refuses.
 */
#include "platform/win32/ui_text_win32.h"

#include "platform/win32/ui_windows_h_win32.h"

#include <climits>

#include "platform/win32/wide_text.h"

namespace platform::win32 {

std::wstring UiWide(std::string_view text) {
    if (auto wide = ToWide(text, kShiftJisCodePage)) {
        return *wide;
    }
    if (text.size() > INT_MAX) {
        return std::wstring();
    }
    const int length = static_cast<int>(text.size());
    // Without MB_ERR_INVALID_CHARS the call replaces bad bytes instead of failing; this first call
    // only measures.
    const int wideLength = MultiByteToWideChar(kShiftJisCodePage, 0, text.data(), length, nullptr, 0);
    if (wideLength <= 0) {
        return std::wstring();
    }
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(kShiftJisCodePage, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

std::string UiNarrow(std::wstring_view text) { return FromWide(text, kShiftJisCodePage); }

}  // namespace platform::win32
