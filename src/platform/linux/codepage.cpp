#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

// "CP932" rather than "SHIFT_JIS": the game uses Microsoft's variant (NEC and IBM extensions).
constexpr const char* kCodePage = "CP932";

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Converter() {
        if (Valid()) {
            ::iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as it can, appending to `out`. Returns 0 when all
    // of it was converted, else the errno that stopped it (`in` then starts at
    // the offending bytes).
    int Convert(std::string_view& in, std::string& out) {
        char buffer[256];
        while (!in.empty()) {
            char* inPtr = const_cast<char*>(in.data());
            std::size_t inLeft = in.size();
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = ::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            in.remove_prefix(in.size() - inLeft);
            if (error != 0 && error != E2BIG) {
                return error;
            }
        }
        return 0;
    }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 character at the start of `text`; 0 when it is not one.
std::size_t Utf8CharLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view text) {
    Converter converter("UTF-8", kCodePage);
    if (!converter.Valid()) {
        return std::nullopt;
    }
    std::string out;
    if (converter.Convert(text, out) != 0) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view text, char replacement) {
    Converter converter(kCodePage, "UTF-8");
    if (!converter.Valid()) {
        return std::nullopt;
    }
    std::string out;
    while (converter.Convert(text, out) != 0) {
        // Stopped at an ill-formed sequence, or at a character the code page lacks.
        const std::size_t length = Utf8CharLength(text);
        if (length == 0) {
            return std::nullopt;
        }
        out.push_back(replacement);
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace platform
