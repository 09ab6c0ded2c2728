/*
 * Checks typed fields that read and store values at fixed offsets of a record buffer through
 * views. The bounds of a field are checked at compile time, and an index into a field array also
 * at run time. A view refers to the caller's bytes without copying them, so stores appear in the
 * buffer at once, and a store reports whether those bytes changed.
 */
#include "game/records/record_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"

using namespace game;

namespace {

// A field that leaves its record does not compile.
template <std::uint32_t Offset, typename T>
concept FitsObjField = requires { typename std::integral_constant<std::uint32_t, ObjField<T>(Offset).Offset()>; };
// Using the offset as a template argument forces it to be a constant expression. A field that does
// not fit makes the concept false instead of stopping the build, so the assertions below can test
// for it.
template <std::uint32_t Offset, typename T>
concept FitsExtField = requires { typename std::integral_constant<std::uint32_t, ExtField<T>(Offset).Offset()>; };
template <std::uint32_t Offset, std::size_t N>
concept FitsObjArray =
    requires { typename std::integral_constant<std::uint32_t, ObjFieldArray<std::uint16_t, N>(Offset).Offset()>; };
// 510 + 2 = 512 just fits the record, and 511 + 2 does not.
static_assert(FitsObjField<510, std::uint16_t> && !FitsObjField<511, std::uint16_t>);
static_assert(FitsObjField<508, std::int32_t> && !FitsObjField<509, std::uint32_t>);
// The extension is 212 bytes long, so a 4-byte field can start at 208 at the latest.
static_assert(FitsExtField<208, std::uint32_t> && !FitsExtField<209, std::uint32_t>);
// 25 elements of 2 bytes take 50, and 462 + 50 = 512.
static_assert(FitsObjArray<462, 25> && !FitsObjArray<463, 25>);

// Reads take the field's width and sign; nothing else of the buffer is read or changed.
TEST(RecordField, ReadsAndStoresTakeTheFieldsWidth) {
    ObjRecordBuffer buffer{};
    // Gives 0xA0 to 0xA6 in turn, so neighbouring bytes differ and a store that runs over its
    // field shows.
    for (std::size_t k = 0; k < buffer.size(); ++k) buffer[k] = static_cast<std::uint8_t>(0xA0 + k % 7);
    const ObjRecordBuffer before = buffer;
    const ObjView record(buffer);

    struct Case {
        const char* name;
        std::int64_t value;
        std::vector<std::uint8_t> u8, u16, u32;
        std::int64_t i8, i16, i32;  // read back from the same bytes
    };
    // 70000 is 0x11170: it fits 32 bits, but narrower fields are set to their largest value, which
    // reads as -1 through a signed field. -1 sets every bit at each width. -40000 is stored as 0
    // in 8 and 16 bits but keeps its bits in 32.
    const Case cases[] = {
        {"small", 5, {5}, {5, 0}, {5, 0, 0, 0}, 5, 5, 5},
        {"above the width", 70000, {0xFF}, {0xFF, 0xFF}, {0x70, 0x11, 0x01, 0x00}, -1, -1, 70000},
        {"-1", -1, {0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, -1, -1, -1},
        {"below the width", -40000, {0}, {0, 0}, {0xC0, 0x63, 0xFF, 0xFF}, 0, 0, -40000},
        {"above u32", 0x1'0000'0000LL, {0xFF}, {0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, -1, -1, -1},
    };
    constexpr ObjField<std::uint8_t> u8{101};
    constexpr ObjField<std::uint16_t> u16{203};  // odd offsets on purpose
    constexpr ObjField<std::uint32_t> u32{305};
    // The signed fields share the offsets of the unsigned ones, so they read back the bytes just
    // stored there.
    constexpr ObjField<std::int8_t> i8{101};
    constexpr ObjField<std::int16_t> i16{203};
    constexpr ObjField<std::int32_t> i32{305};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the bytes under the existing view, which needs no rebuilding as it looks at
        // this same buffer.
        buffer = before;
        record.Set(u8, c.value);
        record.Set(u16, c.value);
        record.Set(u32, c.value);
        ObjRecordBuffer expected = before;
        std::copy(c.u8.begin(), c.u8.end(), expected.begin() + 101);
        std::copy(c.u16.begin(), c.u16.end(), expected.begin() + 203);
        std::copy(c.u32.begin(), c.u32.end(), expected.begin() + 305);
        EXPECT_EQ(buffer, expected);
        EXPECT_EQ(record[i8], c.i8);
        EXPECT_EQ(record[i16], c.i16);
        EXPECT_EQ(record[i32], c.i32);
        EXPECT_EQ(record[u16], ConstObjView(buffer)[u16]);
    }
}

TEST(RecordField, LowByteAndFieldArrays) {
    ObjRecordBuffer buffer{};
    const ObjView chara(buffer);
    chara.Set(CharaRecord::kSpecies, 257);
    EXPECT_EQ(chara[CharaRecord::kSpecies], 257);
    EXPECT_EQ(chara[LowByte(CharaRecord::kSpecies)], 1);

    chara.Set(CharaRecord::kStatusCounters[24], 0x1234);
    // Element 24 lies 48 bytes into the array, and its low byte comes first.
    EXPECT_EQ(buffer[448], 0x34);
    EXPECT_EQ(buffer[449], 0x12);
    EXPECT_THROW(CharaRecord::kStatusCounters[25], std::out_of_range);
    EXPECT_EQ(ItemRecord::kPotContents[9].Offset(), 228u);
    EXPECT_THROW(ItemRecord::kPotContents[10], std::out_of_range);

    const auto name = chara[CharaRecord::kName];
    // The name is a window of 30 bytes into the record, not a copy.
    EXPECT_EQ(name.data(), buffer.data() + 156);
    EXPECT_EQ(name.size(), 30u);
}

TEST(RecordField, StoreReportsAChangeOfTheFieldsBytes) {
    ObjRecordBuffer buffer{};
    const ObjView item(buffer);
    EXPECT_TRUE(item.Set(ItemRecord::kSealCapacity, 16));
    EXPECT_FALSE(item.Set(ItemRecord::kSealCapacity, 16));
    // The stored value goes from 16 to 0xFFFF, which counts as a change even though 70000 itself
    // does not fit.
    EXPECT_TRUE(item.Set(ItemRecord::kSealCapacity, 70000));
    EXPECT_FALSE(item.Set(ItemRecord::kSealCapacity, 80000));  // both saturate to 0xFFFF
}

// Views over one buffer of many records, as a per-tick copy of the table holds them.
TEST(RecordField, ViewsOverATableBuffer) {
    std::vector<std::uint8_t> table(3 * ObjLayout::kSize, 0);
    for (std::size_t k = 0; k < 3; ++k) {
        ObjView(table.data() + k * ObjLayout::kSize).Set(CharaRecord::kHp, 100 * (k + 1));
    }
    // 200 fits in one byte, so the low byte at offset 358 of the second record shows the whole
    // value.
    EXPECT_EQ(table[ObjLayout::kSize + 358], 200);
    EXPECT_EQ(ConstObjView(table.data() + 2 * ObjLayout::kSize)[CharaRecord::kHp], 300);
    EXPECT_EQ(ObjExtView(table.data()).Bytes().size(), 212u);
}

}  // namespace
