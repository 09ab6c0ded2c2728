#pragma once

// Texts built from brace formats, as the program's windows and files write
// them (Shift-JIS bytes):
//   "{:d}"  a decimal number;      "{:5d}"  right-aligned in 5 characters;
//   "{:02d}" two digits with leading zeros (after a minus sign);
//   "{:s}"  a text;                "{:27s}" left-aligned, padded with spaces
//                                  to 27 bytes (a two-byte character counts two).
// A longer number or text is never cut. "{{" and "}}" stand for one brace.
//
//   BraceFormat("{:3d}F {:02d}:{:02d}", {7, 1, 5})  ->  "  7F 01:05"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// One value of a brace format: a number or a text. A text is referred to,
// not copied: values are made for the call they are given to.
class BraceArg {
public:
    BraceArg(std::int64_t number) : value_(number) {}
    BraceArg(std::int32_t number) : value_(std::int64_t{number}) {}
    BraceArg(std::uint32_t number) : value_(std::int64_t{number}) {}
    BraceArg(std::int16_t number) : value_(std::int64_t{number}) {}
    BraceArg(std::uint16_t number) : value_(std::int64_t{number}) {}
    BraceArg(std::uint8_t number) : value_(std::int64_t{number}) {}
    BraceArg(std::string_view text) : value_(text) {}
    BraceArg(const std::string& text) : value_(std::string_view(text)) {}
    BraceArg(const char* text) : value_(std::string_view(text)) {}

    const std::variant<std::int64_t, std::string_view>& Value() const { return value_; }

private:
    std::variant<std::int64_t, std::string_view> value_;
};

// Appends the formatted text to `out`. Throws std::invalid_argument for a
// format the notation above does not cover, a field without a value, a
// number given to "s" or a text to "d", or values left over.
void AppendBraceFormat(std::string& out, std::string_view format, std::initializer_list<BraceArg> args);
std::string BraceFormat(std::string_view format, std::initializer_list<BraceArg> args);

}  // namespace game
