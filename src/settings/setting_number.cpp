/*
 * Turns settings text into ints without throwing, and limits timer periods. Both public parsers
 * rest on the ParseLeadingInt overload that hands back the rest of the text.
 */
#include "settings/setting_number.h"

#include <charconv>
#include <system_error>

namespace settings {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<int> ParseSettingInt(std::string_view text) {
    std::string_view rest;
    std::optional<int> value = ParseLeadingInt(text, rest);
    // "15 " leaves one blank and gives 15; "15F" leaves "F" and gives nothing.
    if (!value || !SkipBlanks(rest).empty()) return std::nullopt;
    return value;
}

std::optional<int> ParseLeadingInt(std::string_view text) {
    std::string_view rest;
    return ParseLeadingInt(text, rest);
}

std::optional<int> ParseLeadingInt(std::string_view text, std::string_view& rest) {
    text = SkipBlanks(text);
    // A stream accepts a plus sign; from_chars does not.
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    // In "+-5" the plus is still there, so from_chars finds no number and the text is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    rest = text.substr(static_cast<std::size_t>(end - text.data()));
    return value;
}

// 5 becomes 10, and 2000000 becomes 1000000.
int BoundRefreshTime(int milliseconds) {
    if (milliseconds > 1000000) return 1000000;
    if (milliseconds < 10) return 10;
    return milliseconds;
}

}  // namespace settings
