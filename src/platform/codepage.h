#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True for a byte that starts a two-byte character of code page 932.
constexpr bool IsCp932LeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Shift-JIS (code page 932, named explicitly) to UTF-8. Nothing when the
// text is not valid in the code page.
std::optional<std::string> Cp932ToUtf8(std::string_view text);

// Shift-JIS to UTF-8, converting all that can be: U+FFFD stands for each
// byte that starts no character (0x80, 0xA0, 0xFD-0xFF), for a lead byte cut
// off by the end of the text, and for a lead byte with the byte after it when
// the two are no character; that second byte, when it is ASCII, is then read
// again on its own. The same on every platform.
std::string Cp932ToUtf8Replacing(std::string_view text);

// UTF-8 to code page 932. Characters the code page cannot hold become
// `replacement`; nothing when the text is not valid UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view text, char replacement = ' ');

}  // namespace platform
