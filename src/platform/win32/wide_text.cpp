/*
 * Converts between narrow text in a named code page and UTF-16. Each direction calls the system
 * twice, first to measure and then to fill a string of exactly that size. ToWide is strict and
 * refuses invalid input, while FromWide replaces what does not fit.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace platform::win32 {

std::optional<std::wstring> ToWide(std::string_view text, unsigned codePage) {
    // The system call treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) {
        return std::wstring();
    }
    // The API takes lengths as int.
    if (text.size() > INT_MAX) {
        return std::nullopt;
    }
    const int length = static_cast<int>(text.size());
    const int wideLength =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (wideLength <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(),
                            wideLength) != wideLength) {
        return std::nullopt;
    }
    return wide;
}

namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string FromWide(std::wstring_view text, unsigned codePage, char replacement) {
    if (text.empty() || text.size() > INT_MAX) {
        return std::string();
    }
    const bool isUtf8 = codePage == CP_UTF8;
    std::wstring source(text);
    if (!isUtf8) {
        // No character beyond the BMP exists in a legacy code page: fold each
        // surrogate pair into one unit that surely gets replaced, so that it
        // costs one replacement character, not two.
        std::wstring folded;
        folded.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            // For "a" and one surrogate pair, three units become two and the result is "a?". A
            // lone surrogate is kept as it is and counts as one character.
            if (IsHighSurrogate(source[i]) && i + 1 < source.size() &&
                IsLowSurrogate(source[i + 1])) {
                folded.push_back(L'\xFFFF');
                ++i;
            } else {
                folded.push_back(source[i]);
            }
        }
        source = std::move(folded);
    }
    const int length = static_cast<int>(source.size());
    // Without this flag the system would put similar-looking characters in place of missing ones
    // instead of the replacement.
    const DWORD flags = isUtf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char defaultChar[2] = {replacement, '\0'};
    // For UTF-8 the system call fails if a default character is given, so null is passed.
    const LPCCH defaultCharArg = isUtf8 ? nullptr : defaultChar;
    const int narrowLength = WideCharToMultiByte(codePage, flags, source.data(), length, nullptr,
                                                 0, defaultCharArg, nullptr);
    if (narrowLength <= 0) {
        return std::string();
    }
    std::string narrow(static_cast<std::size_t>(narrowLength), '\0');
    WideCharToMultiByte(codePage, flags, source.data(), length, narrow.data(), narrowLength,
                        defaultCharArg, nullptr);
    return narrow;
}

}  // namespace platform::win32
