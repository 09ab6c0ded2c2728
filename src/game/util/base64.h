#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Standard Base64 (RFC 4648 alphabet, '=' padding) of a byte text.
std::string Base64Encode(std::string_view bytes);

// Nothing unless the text is well-formed Base64: a multiple of four characters
// of the alphabet, with '=' only as the last one or two.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace game
