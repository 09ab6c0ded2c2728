/*
 * Turns numbers into fixed-width fields and back, with values clamped to the field instead of
 * wrapped. The buffer functions are plain entry points to the header's templates and check no
 * bounds, so the caller must make sure that offset plus width lies inside the buffer.
 */
#include "game/util/bytes.h"

#include <cmath>
#include <limits>

namespace game {

int TruncateToInt(double x) {
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // NaN must be caught first: fmin and fmax ignore a NaN operand, so it would come out as the
    // largest int. The clamp then keeps the cast in range, outside which it is undefined.
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::fmax(kMin, std::fmin(kMax, x)));
}

void StoreSaturatedU8(std::uint8_t* buffer, int offset, std::int64_t value) {
    StoreSaturatedLE<std::uint8_t>(buffer + offset, value);
}
void StoreSaturatedU16(std::uint8_t* buffer, int offset, std::int64_t value) {
    StoreSaturatedLE<std::uint16_t>(buffer + offset, value);
}
void StoreSaturatedU32(std::uint8_t* buffer, int offset, std::int64_t value) {
    StoreSaturatedLE<std::uint32_t>(buffer + offset, value);
}

std::uint16_t ReadU16At(const std::uint8_t* buffer, int offset) { return LoadLE<std::uint16_t>(buffer + offset); }
std::uint32_t ReadU32At(const std::uint8_t* buffer, int offset) { return LoadLE<std::uint32_t>(buffer + offset); }

void AppendU16LE(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void AppendU32LE(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Data::Array<std::uint8_t> EncodeValueBytes(std::int64_t value, int size, ByteOrder order) {
    std::uint32_t bits = 0;
    switch (size) {
        case 1: bits = SaturateToU8(value); break;
        case 2: bits = SaturateToU16(value); break;
        // Three bytes share the 32-bit rule and drop the top byte: 0x123456 in big-endian order
        // uses shifts 16, 8, 0 and gives 12 34 56.
        case 3:
        case 4: bits = SaturateToU32(value); break;
        default: return {};
    }
    Data::Array<std::uint8_t> out(static_cast<std::uint32_t>(size));
    for (int i = 0; i < size; ++i) {
        int shift = order == ByteOrder::kBigEndian ? 8 * (size - 1 - i) : 8 * i;
        out[i] = static_cast<std::uint8_t>(bits >> shift);
    }
    return out;
}

}  // namespace game
