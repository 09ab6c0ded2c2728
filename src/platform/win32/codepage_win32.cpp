/*
 * Converts between code page 932 and UTF-8 by way of UTF-16. When the step to UTF-16 fails the
 * result is nothing; only the way to 932 takes a replacement character.
 */
#include "platform/codepage.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace platform {

std::optional<std::string> Cp932ToUtf8(std::string_view text) {
    const auto wide = win32::ToWide(text, win32::kShiftJisCodePage);
    if (!wide) {
        return std::nullopt;
    }
    return win32::FromWide(*wide, CP_UTF8);
}

std::optional<std::string> Utf8ToCp932(std::string_view text, char replacement) {
    const auto wide = win32::ToWide(text, CP_UTF8);
    if (!wide) {
        return std::nullopt;
    }
    return win32::FromWide(*wide, win32::kShiftJisCodePage, replacement);
}

}  // namespace platform
