#include "platform/codepage.h"

#include <cstddef>

// The byte rules of code page 932 are the same everywhere; only the mapping of
// whole characters is left to the platform's converter.

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

unsigned char Byte(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

bool IsSingleByteChar(unsigned char c) {
    return c < 0x80 || (c >= 0xA1 && c <= 0xDF);
}

bool IsTrailByte(unsigned char c) {
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// Length of the character that starts `text` by the byte ranges alone (1 or
// 2); 0 when its first byte starts none or a lead byte is cut off.
std::size_t CharLength(std::string_view text) {
    const unsigned char first = Byte(text, 0);
    if (IsSingleByteChar(first)) {
        return 1;
    }
    if (IsCp932LeadByte(first) && text.size() >= 2 && IsTrailByte(Byte(text, 1))) {
        return 2;
    }
    return 0;
}

// Bytes that one U+FFFD stands for at the start of `text`: a lead byte takes
// the byte after it along, unless that byte is ASCII.
std::size_t BadLength(std::string_view text) {
    return IsCp932LeadByte(Byte(text, 0)) && text.size() >= 2 && Byte(text, 1) >= 0x80 ? 2 : 1;
}

// A run of characters well formed by the byte ranges; those the code page
// does not define become U+FFFD.
void AppendRun(std::string_view run, std::string& out) {
    if (run.empty()) {
        return;
    }
    if (const auto whole = Cp932ToUtf8(run)) {
        out += *whole;
        return;
    }
    while (!run.empty()) {
        const std::size_t length = CharLength(run);
        if (const auto one = Cp932ToUtf8(run.substr(0, length))) {
            out += *one;
            run.remove_prefix(length);
        } else {
            out += kReplacement;
            run.remove_prefix(BadLength(run));
        }
    }
}

}  // namespace

std::string Cp932ToUtf8Replacing(std::string_view text) {
    std::string out;
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t length = CharLength(text.substr(at))) {
            at += length;
            continue;
        }
        AppendRun(text.substr(runStart, at - runStart), out);
        out += kReplacement;
        at += BadLength(text.substr(at));
        runStart = at;
    }
    AppendRun(text.substr(runStart), out);
    return out;
}

}  // namespace platform
