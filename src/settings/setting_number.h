#pragma once

#include <optional>
#include <string_view>

namespace settings {

// Number texts of the settings file, parsed without exceptions.

// The whole text as a decimal int: blanks before and after are allowed,
// anything else (or a value beyond int) gives nothing.
std::optional<int> ParseSettingInt(std::string_view text);

// The decimal int at the start of the text after blanks; characters after
// the digits are ignored ("15F" gives 15). Nothing without leading digits or
// for a value beyond int.
std::optional<int> ParseLeadingInt(std::string_view text);
// The same; `rest` receives what follows the digits (untouched on failure).
std::optional<int> ParseLeadingInt(std::string_view text, std::string_view& rest);

// Timer periods of the information windows: 10 to 1000000 ms.
int BoundRefreshTime(int milliseconds);

}  // namespace settings
