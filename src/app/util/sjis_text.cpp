/*
 * Steps through Shift-JIS text from its start by whole characters, so a trail byte is not tested
 * as a character.
 */
#include "app/util/sjis_text.h"

namespace game {

std::string CutSjisBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t width = IsSjisLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        // With maxBytes 3, two double-byte characters give 2 bytes, since the second would end at
        // 4.
        if (end + width > text.size() || end + width > maxBytes) break;
        end += width;
    }
    return std::string(text.substr(0, end));
}

std::size_t FindLastSjisChar(std::string_view text, char c) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
        if (IsSjisLeadByte(static_cast<unsigned char>(text[i]))) {
            i += 2;
            continue;
        }
        if (text[i] == c) found = i;
        ++i;
    }
    return found;
}

}  // namespace game
