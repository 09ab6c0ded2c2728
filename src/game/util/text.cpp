/*
 * Converts texts between code page 932 and UTF-8, and splits, replaces and measures texts byte by
 * byte. The conversions go through the platform layer; SplitString reuses SplitStringToVector, so
 * both cut alike. Nothing here keeps state between calls.
 */
#include "game/util/text.h"

#include <algorithm>

#include "platform/codepage.h"

namespace game {

std::string ThreadAnsiToUtf8(std::string text) {
    text = text.substr(0, text.find('\0'));
    return AnsiToUtf8(text);
}

std::string AnsiToUtf8(const std::string& text) {
    return platform::Cp932ToUtf8Replacing(text);
}

std::string Utf8ToAnsi(const std::string& text) {
    if (text.empty()) return {};
    return platform::Utf8ToCp932(text, ' ').value_or(std::string());
}

std::vector<std::string> SplitStringToVector(const std::string& text, const std::string& separator) {
    if (separator.empty()) return {text};
    std::vector<std::string> out;
    std::size_t position = 0;
    for (std::size_t match; (match = text.find(separator, position)) != std::string::npos;) {
        out.push_back(text.substr(position, match - position));
        position = match + separator.size();
    }
    // For "a,b," the matches at 1 and 3 leave position 4, the text's size, where substr still
    // gives the empty last piece.
    out.push_back(text.substr(position));
    return out;
}

std::list<std::string> SplitString(const std::string& text, const std::string& separator) {
    auto pieces = SplitStringToVector(text, separator);
    return std::list<std::string>(pieces.begin(), pieces.end());
}

std::string ReplaceAll(std::string text, const std::string& pattern, const std::string& replacement) {
    // An empty pattern is found at every position, so the loop below would keep matching.
    if (pattern.empty()) return text;
    for (std::size_t position = 0; (position = text.find(pattern, position)) != std::string::npos;) {
        text.replace(position, pattern.size(), replacement);
        // Skipping the inserted text keeps "a" to "aa" finite: "aa" becomes "aaa" with position 2,
        // then "aaaa" with position 4.
        position += replacement.size();
    }
    return text;
}

std::string WithTextModeLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += kTextModeLineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

int LongestLineLength(std::string_view text) {
    std::size_t longest = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // For "ab\ncde" the spans are 2 and 3; a final "\n" leaves an empty last span.
        longest = std::max(longest, (end == std::string_view::npos ? text.size() : end) - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return static_cast<int>(longest);
}

}  // namespace game
