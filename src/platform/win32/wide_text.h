#pragma once

// Conversions between the program's narrow texts and the wide strings of the
// Win32 W functions. Code pages are always named explicitly.

#include <optional>
#include <string>
#include <string_view>

namespace platform::win32 {

constexpr unsigned kShiftJisCodePage = 932;

// Narrow text in `codePage` to UTF-16; nothing when it is not valid there.
std::optional<std::wstring> ToWide(std::string_view text, unsigned codePage);

// UTF-16 to `codePage`, without best-fit guesses. Characters the code page
// cannot hold become `replacement` (one per character, surrogate pairs
// included) when the code page accepts a replacement (not UTF-8).
std::string FromWide(std::wstring_view text, unsigned codePage, char replacement = '?');

}  // namespace platform::win32
