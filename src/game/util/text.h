#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Code page 932 (Shift-JIS) to UTF-8, up to the text's first NUL.
std::string ThreadAnsiToUtf8(std::string text);
// Code page 932 to UTF-8; each byte that does not convert, and a character cut
// off at the end, becomes U+FFFD and the rest is kept.
std::string AnsiToUtf8(const std::string& text);
// UTF-8 to code page 932; characters the code page cannot hold become a blank;
// empty for an empty text or a text that does not convert.
std::string Utf8ToAnsi(const std::string& text);

// "a,b," split at "," gives a, b and an empty text; an empty separator gives the whole text.
std::list<std::string> SplitString(const std::string& text, const std::string& separator);
std::vector<std::string> SplitStringToVector(const std::string& text, const std::string& separator);

// Replaces every occurrence, continuing after each inserted replacement.
// An empty pattern replaces nothing.
std::string ReplaceAll(std::string text, const std::string& pattern, const std::string& replacement);

// Line ends as the system's text streams write them: CR LF on Windows, LF elsewhere.
#ifdef _WIN32
inline constexpr std::string_view kTextModeLineEnd = "\r\n";
#else
inline constexpr std::string_view kTextModeLineEnd = "\n";
#endif
// The text with every "\n" written as kTextModeLineEnd.
std::string WithTextModeLineEnds(std::string_view text);

// The length in bytes of the longest line ("\n" ends a line; the part after
// the last one counts too).
int LongestLineLength(std::string_view text);

}  // namespace game
