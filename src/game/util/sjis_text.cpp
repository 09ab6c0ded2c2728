/*
 * Cuts and searches Shift-JIS texts by walking forward from the start, one or two bytes per step.
 * A byte's role depends on those before it: in 0x95 0x5C the second byte equals a backslash but is
 * a trail byte, so a plain byte search could match inside a character. CutSjisBytes copies the
 * prefix that SjisCutLength measures.
 */
#include "game/util/sjis_text.h"

namespace game {

std::string CutSjisBytes(std::string_view text, std::size_t maxBytes) {
    return std::string(text.substr(0, SjisCutLength(text, maxBytes)));
}

std::size_t SjisCutLength(std::string_view text, std::size_t maxBytes) {
    // A text that fits and does not end on a lead byte ends on a whole
    // character: nothing to cut.
    if (text.size() <= maxBytes && (text.empty() || !IsSjisLeadByte(static_cast<unsigned char>(text.back())))) {
        return text.size();
    }
    // A last byte in the lead range may still be a trail byte, as in 0x83 0x83, so only the walk
    // can tell.
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t width = IsSjisLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + width > text.size() || end + width > maxBytes) break;
        end += width;
    }
    return end;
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

bool ContainsSjisText(std::string_view text, std::string_view part) {
    for (std::size_t at = 0; at + part.size() <= text.size();) {
        if (text.compare(at, part.size(), part) == 0) return true;
        at += IsSjisLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
    }
    return false;
}

}  // namespace game
