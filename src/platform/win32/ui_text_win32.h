#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// Code page 932 text for a W function. Bytes that are not valid there become
// replacement characters rather than losing the whole text.
std::wstring UiWide(std::string_view text);

// UTF-16 from the system as code page 932 ('?' for what it cannot hold).
std::string UiNarrow(std::wstring_view text);

}  // namespace platform::win32
