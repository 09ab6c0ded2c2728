#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Shift-JIS (code page 932, named explicitly) to UTF-8. Nothing when the
// text is not valid in the code page.
std::optional<std::string> Cp932ToUtf8(std::string_view text);

// UTF-8 to code page 932. Characters the code page cannot hold become
// `replacement`; nothing when the text is not valid UTF-8.
std::optional<std::string> Utf8ToCp932(std::string_view text, char replacement = ' ');

}  // namespace platform
