/*
 * Checks the helpers that address, read, write and edit records of the object table, and the
 * 212-byte extension that a record points to at offset 8. The fixture fills record 123 and one
 * extension block with known patterns, and the tests compare buffers, table bytes and the write
 * log against them. Range writes send chosen parts of a buffer, while an edit through
 * ModifyObjRecordAt works on a copy and sends the whole record back.
 */
#include "game/records/obj_record_io.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cstdint>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Record = std::array<std::uint8_t, 512>;

class ObjRecordIo : public sim::AttachedGameTest {
protected:
    void SetUp() override {
        address = game.Record(123);
        // The pattern wraps at 256: byte 86 is 258 - 256 = 2.
        for (std::uint32_t i = 0; i < 512; ++i) Mem().SetU8(address + i, static_cast<std::uint8_t>(i * 3));
        Mem().Map(kExt, 212);
        for (std::uint32_t i = 0; i < 212; ++i) Mem().SetU8(kExt + i, static_cast<std::uint8_t>(i + 100));
    }

    // Stored low byte first this is 00 00 00 05, so a zeroed record points here once its byte 11
    // is set to 5.
    static constexpr std::uint32_t kExt = 0x05000000;
    GameAddress address;
};

TEST_F(ObjRecordIo, AddressesRecordsAndTheWorkAreaFromTheTable) {
    EXPECT_EQ(ObjRecordAddress(0), game.ObjTable());
    // 9 * 512 + 192 = 4800. Index 517 below is past the 512 records and still yields an address,
    // as the calculation has no upper bound.
    EXPECT_EQ(ObjRecordAddress(9) + 192, game.ObjTable() + 4800);
    EXPECT_EQ(ObjRecordAddress(517) + 4, game.ObjTable() + 0x40A04);
}

TEST_F(ObjRecordIo, OnlyTheStartOfARecordOfTheTableIsARecordAddress) {
    struct Case {
        GameAddress address;
        std::optional<std::uint32_t> index;
    };
    const GameAddress table = game.ObjTable();
    // 511 is the last index accepted. One record past the end, one before the start, an address 4
    // bytes into record 300 and the zero address have no index.
    for (const Case& c : {Case{table, 0}, Case{table + 511 * 512, 511}, Case{table + 512 * 512, std::nullopt},
                          Case{table + 300 * 512 + 4, std::nullopt}, Case{table - 512, std::nullopt},
                          Case{GameAddress{}, std::nullopt}}) {
        EXPECT_EQ(ObjRecordIndexAt(c.address), c.index) << c.address.Value();
    }
    // Without a table address, even the address that was record 0 a moment ago has no index.
    TheGameProcessState().objTableAddress = GameAddress{};
    EXPECT_EQ(ObjRecordIndexAt(table), std::nullopt);
}

TEST_F(ObjRecordIo, ReadsWholeRecordsAndFields) {
    Record record{};
    EXPECT_TRUE(ReadObjRecord(address, record));
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin(), record.end()), Mem().Bytes(address, 512));

    Mem().SetU16(address + 336, 566);
    Mem().SetU16(address + 338, 12);
    // Stored as 0xFFFFFFF9; the item number is read as signed, so it comes back as -7.
    Mem().SetU32(address + 140, static_cast<std::uint32_t>(-7));
    EXPECT_EQ(ReadItemKind(address), 566);
    EXPECT_EQ(ReadItemCategory(address), 12);
    EXPECT_EQ(GetItemNumberAt(address), -7);
}

TEST_F(ObjRecordIo, ReadsTheExtensionRecordOnlyWhenThereIsOne) {
    Record record{};
    std::array<std::uint8_t, 212> ext{};
    // The pointer at offset 8 is zero here, so there is no extension to read and the buffer stays
    // zero.
    ReadObjExtRecord(record, ext);
    EXPECT_EQ(ext, (std::array<std::uint8_t, 212>{}));

    record[8] = 0x00;
    record[9] = 0x00;
    record[10] = 0x00;
    record[11] = 0x05;
    ReadObjExtRecord(record, ext);
    EXPECT_EQ(std::vector<std::uint8_t>(ext.begin(), ext.end()), Mem().Bytes(kExt, 212));
}

TEST_F(ObjRecordIo, WriteBackOfRangesTouchesOnlyThoseBytes) {
    Record record{};
    record.fill(0xEE);
    const auto before = Mem().Bytes(game.ObjTable(), 0x40000);

    // Each range is an offset and a length. These three cover nine bytes, 2, 140 to 143 and 508 to
    // 511, and make one write each.
    EXPECT_TRUE(WriteRecordRanges(address, record, {{2, 1}, {140, 4}, {508, 4}}));

    auto expected = before;
    const std::size_t base = 123 * 512;
    for (std::size_t at : {2, 140, 141, 142, 143, 508, 509, 510, 511}) expected[base + at] = 0xEE;
    EXPECT_EQ(Mem().Bytes(game.ObjTable(), 0x40000), expected);
    EXPECT_EQ(game.WriteLog().size(), 3u);
}

TEST_F(ObjRecordIo, RangesOutsideTheBufferAreNotWritten) {
    Record record{};
    // 510 + 4 ends at 514, past the 512-byte buffer. The range is not cut down to the two bytes
    // that would fit.
    EXPECT_FALSE(WriteRecordRanges(address, record, {{510, 4}, {600, 2}}));
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ObjRecordIo, ExtensionRangesGoToTheAddressInPlus8) {
    Record record{};
    std::array<std::uint8_t, 212> ext{};
    ext.fill(0x11);
    EXPECT_FALSE(WriteObjExtRecordRanges(record, ext, {{196, 16}}));
    EXPECT_TRUE(game.WriteLog().empty());

    record[11] = 0x05;
    // 196 + 16 = 212, so this range ends exactly at the end of the extension.
    EXPECT_TRUE(WriteObjExtRecordRanges(record, ext, {{196, 16}}));
    ASSERT_EQ(game.WriteLog().size(), 1u);
    EXPECT_EQ(game.WriteLog()[0].address, kExt + 196);
    EXPECT_EQ(game.WriteLog()[0].bytes, std::vector<std::uint8_t>(16, 0x11));
    // The byte just before the range keeps its pattern: 295 - 256 = 39.
    EXPECT_EQ(Mem().U8(kExt + 195), 195 + 100 - 256);
}

TEST_F(ObjRecordIo, ModifyWritesBackOnlyWhenTheEditReportsAChange) {
    const auto original = Mem().Bytes(address, 512);
    std::vector<std::uint8_t> seen;
    // The edit changes its copy but returns 0, so the change is dropped and the game keeps the
    // original bytes.
    EXPECT_EQ(ModifyObjRecordAt(address, [&](ObjView record) {
                  seen.assign(record.data(), record.data() + 512);
                  record.data()[336] = 0x42;
                  return 0;
              }),
              0);
    EXPECT_EQ(seen, original);
    EXPECT_TRUE(game.WriteLog().empty());
    EXPECT_EQ(Mem().Bytes(address, 512), original);

    // A nonzero result is passed on to the caller and triggers one write of all 512 bytes, though
    // only byte 336 differs.
    EXPECT_EQ(ModifyObjRecordAt(address, [](ObjView record) {
                  record.data()[336] = 0x42;
                  return 0x10;
              }),
              0x10);
    ASSERT_EQ(game.WriteLog().size(), 1u);
    EXPECT_EQ(game.WriteLog()[0].address, address.Value());
    auto expected = original;
    expected[336] = 0x42;
    EXPECT_EQ(game.WriteLog()[0].bytes, expected);
    EXPECT_EQ(Mem().Bytes(address, 512), expected);
}

TEST_F(ObjRecordIo, WithoutProcessHandleNothingIsReadOrWritten) {
    CloseHandle();
    Record record{};
    record.fill(0x5A);
    EXPECT_FALSE(ReadObjRecord(address, record));
    EXPECT_EQ(record[0], 0x5A);
    EXPECT_EQ(record[511], 0x5A);
    // Offset 8 now holds 0x055A5A5A, which is not zero, so it is the closed handle and not a
    // missing extension that stops the calls below.
    record[11] = 0x05;
    std::array<std::uint8_t, 212> ext{};
    ReadObjExtRecord(record, ext);
    EXPECT_EQ(ext[0], 0);
    EXPECT_EQ(ReadItemKind(address), 0);
    EXPECT_EQ(ReadItemCategory(address), 0);
    EXPECT_EQ(GetItemNumberAt(address), 0);

    EXPECT_FALSE(WriteObjRecord(address, record));
    EXPECT_FALSE(WriteRecordRanges(address, record, {{0, 4}}));
    EXPECT_FALSE(WriteObjExtRecordRanges(record, ext, {{0, 1}}));
    std::vector<std::uint8_t> seen;
    // The edit still runs, on a zeroed buffer, and its result is returned although nothing is
    // written. A nonzero result therefore does not prove that the game was changed.
    EXPECT_EQ(ModifyObjRecordAt(address, [&](ObjView buffer) {
                  seen.assign(buffer.data(), buffer.data() + 512);
                  return 1;
              }),
              1);
    EXPECT_EQ(seen, std::vector<std::uint8_t>(512, 0));

    EXPECT_EQ(game.Proc().readCalls, 0);
    EXPECT_EQ(game.Proc().writeCalls, 0);
}

}  // namespace
