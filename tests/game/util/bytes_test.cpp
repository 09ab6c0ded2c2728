/*
 * Pins how signed 64-bit values are narrowed to a few bytes and how those bytes are laid out in a
 * buffer or vector. In the saturating routines a value too large becomes all ones and one too
 * small becomes zero, while a negative value that fits the signed width keeps its two's complement
 * bits.
 */
#include "game/util/bytes.h"

#include <gtest/gtest.h>

using namespace game;

TEST(Bytes, SaturationRules) {
    // For n bits the kept range runs from -2^(n-1) to 2^n - 1: -129 is below it for 8 bits and
    // gives 0, but 16 bits keep it as 0xFF7F.
    struct Case {
        std::int64_t value;
        std::uint32_t u8, u16, u32;
    } cases[] = {
        {300, 0xFF, 300, 300},
        {-1, 0xFF, 0xFFFF, 0xFFFFFFFF},
        {-128, 0x80, 0xFF80, 0xFFFFFF80},
        {-129, 0, 0xFF7F, 0xFFFFFF7F},
        {-32768, 0, 0x8000, 0xFFFF8000},
        {-32769, 0, 0, 0xFFFF7FFF},
        {-0x8000'0000LL, 0, 0, 0x80000000},
        {70000, 0xFF, 0xFFFF, 70000},
        {-40000, 0, 0, 0xFFFF63C0},
        {0x1'0000'0000LL, 0xFF, 0xFFFF, 0xFFFFFFFF},
        {-0x8000'0001LL, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SaturateToU8(c.value), c.u8);
        EXPECT_EQ(SaturateToU16(c.value), c.u16);
        EXPECT_EQ(SaturateToU32(c.value), c.u32);
    }
}

TEST(Bytes, StoresAreLittleEndianAndUnaligned) {
    std::uint8_t buffer[8] = {};
    StoreSaturatedU16(buffer, 1, 70000);
    EXPECT_EQ(ReadU16At(buffer, 1), 0xFFFF);
    StoreSaturatedU16(buffer, 1, -5);
    EXPECT_EQ(buffer[1], 0xFB);
    EXPECT_EQ(buffer[2], 0xFF);
    StoreSaturatedU16(buffer, 1, -40000);
    EXPECT_EQ(ReadU16At(buffer, 1), 0);
    StoreSaturatedU32(buffer, 3, 0x12345678);
    EXPECT_EQ(buffer[3], 0x78);
    EXPECT_EQ(ReadU32At(buffer, 3), 0x12345678u);
    // The stores covered bytes 1 to 6, so the neighbours on both sides must still be zero.
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[7], 0);

    std::vector<std::uint8_t> out;
    AppendU16LE(out, 0x1234);
    AppendU32LE(out, 0xAABBCCDD);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x34, 0x12, 0xDD, 0xCC, 0xBB, 0xAA}));
}

TEST(Bytes, EncodeValueBytes) {
    using V = std::vector<std::uint8_t>;
    EXPECT_EQ(EncodeValueBytes(0x1234, 2, ByteOrder::kBigEndian).ToVector(), (V{0x12, 0x34}));
    EXPECT_EQ(EncodeValueBytes(0x1234, 2, ByteOrder::kLittleEndian).ToVector(), (V{0x34, 0x12}));
    // Three bytes take the low 24 bits without saturating, unlike one byte, where 300 gives 0xFF.
    // Here only bit 24 is set, so nothing of it remains.
    EXPECT_EQ(EncodeValueBytes(0x01000000, 3, ByteOrder::kLittleEndian).ToVector(), (V{0, 0, 0}));
    EXPECT_EQ(EncodeValueBytes(0x123456, 3, ByteOrder::kBigEndian).ToVector(), (V{0x12, 0x34, 0x56}));
    EXPECT_EQ(EncodeValueBytes(-1, 4, ByteOrder::kLittleEndian).ToVector(), (V{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(EncodeValueBytes(300, 1, ByteOrder::kLittleEndian).ToVector(), (V{0xFF}));
    EXPECT_TRUE(EncodeValueBytes(5, 5, ByteOrder::kLittleEndian).empty());
    EXPECT_TRUE(EncodeValueBytes(5, 0, ByteOrder::kBigEndian).empty());
}
