#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace game {

// Shift-JIS (code page 932) byte texts, as the game and the program hold them.

// True for a byte that starts a two-byte character.
constexpr bool IsSjisLeadByte(unsigned char c) {
    return platform::IsCp932LeadByte(c);
}

// The longest prefix of `text` of at most `maxBytes` bytes that ends on a
// character boundary (a two-byte character is never cut in half).
std::string CutSjisBytes(std::string_view text, std::size_t maxBytes);
// The length of that prefix, without making it.
std::size_t SjisCutLength(std::string_view text, std::size_t maxBytes);

// Position of the last occurrence of the single-byte character `c` that is not
// the trail byte of a two-byte character; npos when none.
std::size_t FindLastSjisChar(std::string_view text, char c);

// True when `part` occurs in `text` starting at a character boundary (a
// match never starts on a trail byte).
bool ContainsSjisText(std::string_view text, std::string_view part);

}  // namespace game
