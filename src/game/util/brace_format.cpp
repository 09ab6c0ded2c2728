/*
 * Expands a brace format in one pass over its bytes, taking the values in order as fields come up.
 * AppendBraceFormat copies plain text and doubled braces itself, hands the inside of a field to
 * ParseField and then writes the value by its type. Each mismatch between format and values ends
 * in Fail, which throws, so `out` may already hold the text that came before the bad spot.
 */
#include "game/util/brace_format.h"

#include <charconv>
#include <stdexcept>

#include "game/util/sjis_text.h"

namespace game {

namespace {

struct FieldFormat {
    bool zeroPad = false;
    std::size_t width = 0;
    char type = 0;
};

[[noreturn]] void Fail(std::string_view format, const char* what) {
    throw std::invalid_argument(std::string("brace format \"").append(format).append("\": ").append(what));
}

// The text between "{:" and "}".
FieldFormat ParseField(std::string_view format, std::string_view inner) {
    FieldFormat field;
    if (inner.empty()) Fail(format, "empty field");
    field.type = inner.back();
    inner.remove_suffix(1);
    if (!inner.empty() && inner.front() == '0') {
        field.zeroPad = true;
        inner.remove_prefix(1);
    }
    if (!inner.empty()) {
        const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), field.width);
        // The end check rejects trailing characters such as the 'x' in "5xd"; a minus sign already
        // fails because the width is unsigned.
        if (error != std::errc() || end != inner.data() + inner.size()) Fail(format, "bad width");
    }
    if (field.type != 'd' && field.type != 's') Fail(format, "unknown field type");
    if (field.type == 's' && field.zeroPad) Fail(format, "zero padding of a text");
    return field;
}

void AppendNumber(std::string& out, std::int64_t number, const FieldFormat& field) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    std::string_view text(digits, static_cast<std::size_t>(end - digits));
    const std::size_t pad = field.width > text.size() ? field.width - text.size() : 0;
    if (!field.zeroPad) {
        out.append(pad, ' ').append(text);
        return;
    }
    // The sign goes out before the zeros but was counted in the width: -5 in "{:04d}" has two
    // characters, gets two zeros and becomes "-005".
    if (text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    out.append(pad, '0').append(text);
}

}  // namespace

void AppendBraceFormat(std::string& out, std::string_view format, std::initializer_list<BraceArg> args) {
    const BraceArg* next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A two-byte character's trail byte may be a brace.
        if (IsSjisLeadByte(static_cast<unsigned char>(c)) && i + 1 < format.size()) {
            // Both bytes are copied together so that the trail byte is never examined as a brace.
            out.append(format.substr(i, 2));
            ++i;
            continue;
        }
        if (c == '}') {
            if (i + 1 >= format.size() || format[i + 1] != '}') Fail(format, "single '}'");
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        // The order matters: the position tests come first, so "{" at the end or "{}" fails before
        // the colon is looked at.
        if (close == std::string_view::npos || i + 1 >= close || format[i + 1] != ':') Fail(format, "bad field");
        const FieldFormat field = ParseField(format, format.substr(i + 2, close - i - 2));
        if (next == args.end()) Fail(format, "too few values");
        const auto& value = (next++)->Value();
        if (field.type == 'd') {
            if (!std::holds_alternative<std::int64_t>(value)) Fail(format, "a text for a number field");
            AppendNumber(out, std::get<std::int64_t>(value), field);
        } else {
            if (!std::holds_alternative<std::string_view>(value)) Fail(format, "a number for a text field");
            const std::string_view text = std::get<std::string_view>(value);
            out.append(text);
            if (field.width > text.size()) out.append(field.width - text.size(), ' ');
        }
        // Leaves i on the closing brace; the loop's own increment steps past it.
        i = close;
    }
    if (next != args.end()) Fail(format, "too many values");
}

std::string BraceFormat(std::string_view format, std::initializer_list<BraceArg> args) {
    std::string out;
    AppendBraceFormat(out, format, args);
    return out;
}

}  // namespace game
