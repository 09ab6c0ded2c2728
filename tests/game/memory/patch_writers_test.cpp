/*
 * Checks the functions that patch the game's memory, by comparing the log of writes that reached
 * the simulated process with the exact bytes, grouping and order expected. Targets are given
 * either as absolute addresses or as offsets into the data block; Writes() lists absolute
 * addresses, BlockWrites() lists them relative to Block(). Restoring takes its bytes from the
 * resource set with SetGameDataResource, so it needs that resource as well as an attached game.
 * Requests that do not fit are dropped whole, not cut short, and many cases therefore expect an
 * empty log. The PristineData tests cover the functions that look up those original bytes.
 */
#include "game/memory/patch_writers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/data/game_data_resource.h"
#include "support/attached_game.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

using PatchWriters = sim::AttachedGameTest;

constexpr ByteOrder kLE = ByteOrder::kLittleEndian;
constexpr ByteOrder kBE = ByteOrder::kBigEndian;

// The two list lengths choose the behaviour: one address takes all values as a single run, equal
// counts pair up in list order, and any other combination writes nothing. Values above 255 become
// 0xFF, those from -128 to -1 keep their two's complement byte, and those below -128 become 0. So
// -128 gives 0x80 but -129 gives 0x00.
TEST_F(PatchWriters, WriteGameBytesByListShape) {
    struct Case {
        const char* name;
        DataOffsets offsets;
        Data::Array<int> values;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {"one address, one value", {0x100}, {5}, {{0x100, {5}}}},
        {"one address, four values: one run", {0x100}, {1, 2, 3, 4}, {{0x100, {1, 2, 3, 4}}}},
        {"equal counts: one write per byte", {0x300, 0x100, 0x200}, {1, 2, 3}, {{0x300, {1}}, {0x100, {2}}, {0x200, {3}}}},
        {"two addresses, three values", {0x100, 0x200}, {1, 2, 3}, {}},
        {"three addresses, two values", {0x100, 0x200, 0x300}, {1, 2}, {}},
        {"no values", {0x100}, {}, {}},
        {"no addresses", {}, {1, 2}, {}},
        {"saturated to a byte", {0x100}, {256, 300, -1, -200, -128, -129, 127, 255},
         {{0x100, {0xFF, 0xFF, 0xFF, 0x00, 0x80, 0x00, 0x7F, 0xFF}}}},
    };
    for (const Case& c : cases) {
        // The log accumulates over calls, so each case starts from an empty one.
        game.ClearWriteLog();
        WriteGameBytes(c.offsets, c.values);
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

// Absolute addresses are used as they are, while offsets are added to the data block's address and
// depend on it being known.
TEST_F(PatchWriters, WriteGameBytesAbsoluteAndRelative) {
    const GameAddress address = game.WorkArea() + 0x20;
    WriteGameBytes(GameAddresses{address}, {9, 8});
    EXPECT_EQ(Mem().Bytes(address, 2), (Bytes{9, 8}));
    WriteGameBytes(DataOffsets{0x780}, {1});
    EXPECT_EQ(Mem().U8(Block() + 0x780), 1);
    EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), {9, 8}}, {(Block() + 0x780).Value(), {1}}}));

    // Block offsets wait for the block address; nothing at all without a handle.
    game.ClearWriteLog();
    TheGameProcessState().dataBlockAddress = GameAddress{};
    WriteGameBytes(DataOffsets{0x780}, {2});
    // Two offsets and two values, so the paired form is held back as well as the single run above.
    WriteGameBytes(DataOffsets{0x780, 0x781}, {2, 3});
    CloseHandle();
    // An absolute address needs no block address, which leaves the closed handle as the reason
    // nothing is written.
    WriteGameBytes(GameAddresses{address}, {1});
    EXPECT_TRUE(game.WriteLog().empty());
    // Still the 1 from the first part; neither attempt with 2 got through.
    EXPECT_EQ(Mem().U8(Block() + 0x780), 1);
}

// Takes bytes instead of ints but follows the same list rules. 0xFF and 0x80 must arrive
// unchanged, so widening and saturating may not alter them.
TEST_F(PatchWriters, WriteGameByteListWidensTheBytes) {
    WriteGameByteList(DataOffsets{0x100, 0x101}, {0xFF, 0x80});
    WriteGameByteList(DataOffsets{0x200}, {0xFF, 0x00, 0x7F});
    // Two addresses with three values: nothing is written, and the expected list has no entry for
    // it.
    WriteGameByteList(DataOffsets{0x300, 0x301}, {1, 2, 3});
    // An absolute address outside the block, which BlockWrites() reports as its distance from the
    // block's start.
    WriteGameByteList(GameAddresses{game.WorkArea()}, {4});
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x100, {0xFF}},
                                                 {0x101, {0x80}},
                                                 {0x200, {0xFF, 0x00, 0x7F}},
                                                 {game.WorkArea() - Block(), {4}}}));
}

// Each offset gets its own value, written in the given size and byte order. Offset 0 is a
// placeholder that is skipped. When the value list is shorter, the remaining offsets get value 0
// and not the last one: {1, 2} over three offsets writes 1, 2, 1. Plain values need a size from 1
// to 4, while the restore marker copies original bytes of any length above zero.
TEST_F(PatchWriters, WriteDataValuesPerOffset) {
    struct Case {
        const char* name;
        DataOffsets offsets;
        Data::Array<int> values;
        int size;
        ByteOrder order;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {"offset 0 skipped, one value for all", {0x100, 0x0, 0x200}, {5}, 1, kLE, {{0x100, {5}}, {0x200, {5}}}},
        {"shorter list repeats value 0", {0x100, 0x200, 0x300}, {1, 2}, 1, kLE,
         {{0x100, {1}}, {0x200, {2}}, {0x300, {1}}}},
        {"keep skips", {0x100, 0x200}, {KeepValue, 7}, 1, kLE, {{0x200, {7}}}},
        {"keep repeated", {0x100, 0x200}, {KeepValue}, 2, kBE, {}},
        {"empty value list", {0x100}, {}, 1, kLE, {}},
        {"u16 big-endian", {0x100}, {0x1234}, 2, kBE, {{0x100, {0x12, 0x34}}}},
        {"u16 little-endian", {0x100}, {0x1234}, 2, kLE, {{0x100, {0x34, 0x12}}}},
        {"u16 saturated", {0x100, 0x200}, {70000, -1}, 2, kLE, {{0x100, {0xFF, 0xFF}}, {0x200, {0xFF, 0xFF}}}},
        {"u8 saturated", {0x100}, {300}, 1, kLE, {{0x100, {0xFF}}}},
        {"three bytes", {0x100}, {0x123456}, 3, kBE, {{0x100, {0x12, 0x34, 0x56}}}},
        {"u32 little-endian", {0x100}, {0x01020304}, 4, kLE, {{0x100, {4, 3, 2, 1}}}},
        {"size 0", {0x100}, {1}, 0, kLE, {}},
        {"size 5", {0x100}, {1}, 5, kLE, {}},
        {"restore takes any size", {0x100}, {RestoreValue}, 5, kLE, {{0x100, Pristine(0x100, 5)}}},
        {"restore with size 0", {0x100}, {RestoreValue}, 0, kLE, {}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        WriteDataValues(c.offsets, c.values, c.size, c.order);
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

// Restored and plain values can be mixed in one call, each going to its own offset.
TEST_F(PatchWriters, WriteDataValuesRestoreWritesPristineBytes) {
    // Inside CHR, where the synthetic filler differs from byte to byte.
    const std::uint32_t offset = 0x19690;
    // The marker bytes show which positions the call leaves alone.
    Mem().Fill(Block() + offset, 4, 0xEE);
    // With size 2 the restored value covers bytes 0 and 1 and the plain one bytes 3 and 4, so byte
    // 2 lies between them untouched.
    WriteDataValues({offset, offset + 3}, {RestoreValue, 0x44}, 2, kBE);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Pristine(offset, 2)}, {offset + 3, {0x00, 0x44}}}));
    Bytes expected = Pristine(offset, 2);
    expected.insert(expected.end(), {0xEE, 0x00, 0x44});
    EXPECT_EQ(Mem().Bytes(Block() + offset, 5), expected);
}

// The run is read once and compared, then written in full if a single word differs and not at all
// if none does.
TEST_F(PatchWriters, WriteGameShortValuesWritesOnlyChanges) {
    const GameAddress address = game.WorkArea() + 0x41;  // unaligned on purpose
    // In this form 0xFFFF tells the function to keep the word the game holds.
    const std::uint16_t keepAndSeven[] = {0xFFFF, 7};

    // The game already holds what is asked for: word 0 is to be kept and word 1 is 7.
    Mem().SetU16(address, 3);
    Mem().SetU16(address + 2, 7);
    const int readsBefore = game.Proc().readCalls;
    WriteGameShorts(address, keepAndSeven);
    EXPECT_EQ(game.Proc().readCalls, readsBefore + 1);
    EXPECT_TRUE(game.WriteLog().empty());

    // One differing word is enough to write the whole run, with the kept 3 filled in from what was
    // read.
    Mem().SetU16(address + 2, 8);
    WriteGameShorts(address, keepAndSeven);
    EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), {3, 0, 7, 0}}}));

    game.ClearWriteLog();
    // The int form has its own marker for keeping a word. A value that saturates to 0xFFFF, such
    // as 70000 or -1, is therefore written and not mistaken for a request to keep. Below -32768
    // the result is 0, as for -40000.
    WriteGameShortValues(address, {KeepValue, 70000, -1, -40000});
    // Word 0 kept as the game holds it; the rest saturated (the last already 0 in the game).
    EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), {3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}}}));

    game.ClearWriteLog();
    const int readsBeforeEmpty = game.Proc().readCalls;
    // An empty run ends before the comparison, so it does not even cost a read.
    WriteGameShortValues(address, {});
    WriteGameShorts(address, {});
    EXPECT_EQ(game.Proc().readCalls, readsBeforeEmpty);
    EXPECT_TRUE(game.WriteLog().empty());
}

// A run longer than the table rows: read and written whole all the same.
TEST_F(PatchWriters, WriteGameShortsLongRunKeepsWordsAndWritesOnce) {
    const GameAddress address = game.WorkArea() + 0x300;
    // Ninety-nine words to keep and one to change, at the very end, so both the read and the write
    // have to cover the full run.
    std::vector<std::uint16_t> words(100, 0xFFFF);
    Mem().Fill(address, 200, 0x11);
    words.back() = 0x2233;
    WriteGameShorts(address, words);
    Bytes expected(200, 0x11);
    // Word 99 occupies bytes 198 and 199, low byte first.
    expected[198] = 0x33;
    expected[199] = 0x22;
    EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), expected}}));
}

// Strings go out byte for byte, one per address, with the terminator as part of the same write
// when it is asked for.
TEST_F(PatchWriters, WriteGameStringsWithAndWithoutNul) {
    const GameAddress address = game.WorkArea() + 0x200;
    Mem().Fill(address, 16, 0xEE);
    const std::string name = "ケルナ";
    // Guards the literal's encoding: two bytes per character here. In another encoding the length
    // would differ and the byte comparisons would test something else.
    ASSERT_EQ(name.size(), 6u);  // Shift-JIS

    WriteGameStrings(GameAddresses{address}, {name}, NulByte::kWrite);
    Bytes withNul(name.begin(), name.end());
    withNul.push_back(0);
    EXPECT_EQ(Writes(), (std::vector<Write>{{address.Value(), withNul}}));

    game.ClearWriteLog();
    WriteGameStrings(DataOffsets{0x300, 0x400}, {std::string("ab"), std::string("c")}, NulByte::kOmit);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x300, {'a', 'b'}}, {0x400, {'c'}}}));

    game.ClearWriteLog();
    // Three addresses for two strings: a count mismatch writes none of them, not just the pairs
    // that match.
    WriteGameStrings(DataOffsets{0x300, 0x400, 0x500}, {std::string("ab"), std::string("c")}, NulByte::kWrite);
    WriteGameStrings(DataOffsets{}, {}, NulByte::kWrite);
    // With the block address cleared, offsets cannot be resolved even though the lists match.
    TheGameProcessState().dataBlockAddress = GameAddress{};
    WriteGameStrings(DataOffsets{0x300}, {std::string("ab")}, NulByte::kWrite);
    EXPECT_TRUE(game.WriteLog().empty());
}

// Each call copies the original bytes back as one write of exactly the requested length; a count
// of 0 writes nothing.
TEST_F(PatchWriters, RestoreDataBytesWritesOneRun) {
    const std::uint32_t offset = 0x4CB20;  // inside CHRDATA
    Mem().Fill(Block() + offset, 8, 0xEE);

    RestoreDataBytes(DataOffset{offset}, 1);
    RestoreDataBytes(DataOffset{offset + 2}, 5);
    RestoreDataBytes(DataOffset{offset}, 0);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Pristine(offset, 1)}, {offset + 2, Pristine(offset + 2, 5)}}));
    // Byte 1 lies between the two restored runs and must keep its filler.
    EXPECT_EQ(Mem().U8(Block() + offset + 1), 0xEE);
}

TEST_F(PatchWriters, RestoreDataBytesOutsideTheResourceWritesNothing) {
    struct Case {
        std::uint32_t offset;
        std::uint32_t count;
    };
    const auto size = static_cast<std::uint32_t>(GameDataResource::kSize);
    // The first case ends one byte too far. The last two wrap in 32 bits: 0x100 + 0xFFFFFFFF gives
    // 0xFF, which would pass a check made on the wrapped sum.
    for (const Case c : {Case{size - 3, 4}, Case{size, 1}, Case{0xFFFFFFFF, 2}, Case{0x100, 0xFFFFFFFF}}) {
        RestoreDataBytes(DataOffset{c.offset}, c.count);
        // With false this restores instead of filling, so it reads from the resource and is bound
        // by the same limits.
        NopDataBytes(DataOffset{c.offset}, c.count, false);
        EXPECT_TRUE(game.WriteLog().empty()) << c.offset << "+" << c.count;
    }
}

// Without the resource there is nothing to restore from, and the memory must be left as it is
// rather than filled with a substitute.
TEST_F(PatchWriters, NothingPristineWithoutTheResource) {
    Mem().Fill(Block() + 0x780, 4, 0xEE);
    SetGameDataResource(nullptr);
    RestoreDataBytes(DataOffset{0x780}, 4);
    WriteDataValues({0x780}, {RestoreValue}, 2, kLE);
    // The false flag selects restoring, so the given value 0 must not be written in its place.
    SetOrRestoreDataBytePair(false, {DataOffset{0x780}, DataOffset{0x781}}, 0);
    EXPECT_TRUE(game.WriteLog().empty());
}

// The flag chooses between filling the range with 0x06 and putting the original bytes back. Either
// way it is one write, and a count of 0 gives none.
TEST_F(PatchWriters, NopDataBytesFillsOrRestores) {
    const std::uint32_t offset = 0x2C785;
    NopDataBytes(DataOffset{offset}, 10, true);
    NopDataBytes(DataOffset{offset + 20}, 1, true);
    NopDataBytes(DataOffset{offset + 30}, 0, true);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Bytes(10, 0x06)}, {offset + 20, {0x06}}}));

    game.ClearWriteLog();
    NopDataBytes(DataOffset{offset}, 10, false);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Pristine(offset, 10)}}));
    // Checks the memory as well as the log: the fill from the first part is completely undone.
    EXPECT_EQ(Mem().Bytes(Block() + offset, 10), Pristine(offset, 10));
}

// Setting writes the same saturated value to both offsets, so 300 arrives as 0xFF. Restoring
// ignores the value, 18 here, and gives each offset its own original byte.
TEST_F(PatchWriters, SetOrRestoreDataBytePair) {
    const std::uint32_t a = 0x862C;
    const std::uint32_t b = 0x11BC2;
    SetOrRestoreDataBytePair(true, {DataOffset{a}, DataOffset{b}}, 300);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{a, {0xFF}}, {b, {0xFF}}}));

    game.ClearWriteLog();
    SetOrRestoreDataBytePair(false, {DataOffset{a}, DataOffset{b}}, 18);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{a, Pristine(a, 1)}, {b, Pristine(b, 1)}}));
}

// Runs every form of offset-based write against the end of the block: the last position where it
// fits must work, and one byte further must write nothing.
TEST_F(PatchWriters, DataOffsetWritesEndAtTheMasterBlock) {
    // Memory right after the block, so that only the bound keeps a write out of it.
    const auto end = static_cast<std::uint32_t>(GameDataResource::kMasterBlockSize);
    Mem().Map(Block() + end, 16, 0xEE);
    // length is the number of bytes one write covers, terminator included, and must agree with
    // what the lambda does, since the start offset is worked out from it.
    struct Case {
        const char* name;
        std::uint32_t length;
        std::function<void(DataOffset)> write;
    };
    const Case cases[] = {
        {"byte", 1, [](DataOffset at) { WriteGameBytes(DataOffsets{at}, {7}); }},
        {"byte run", 3, [](DataOffset at) { WriteGameBytes(DataOffsets{at}, {7, 8, 9}); }},
        {"byte list", 2, [](DataOffset at) { WriteGameByteList(DataOffsets{at}, {7, 8}); }},
        {"u16 value", 2, [](DataOffset at) { WriteDataValues(DataOffsets{at}, {0x1234}, 2, kBE); }},
        {"u32 value", 4, [](DataOffset at) { WriteDataValues(DataOffsets{at}, {5}, 4, kLE); }},
        {"restore marker", 3, [](DataOffset at) { WriteDataValues(DataOffsets{at}, {RestoreValue}, 3, kLE); }},
        {"text and NUL", 3,
         [](DataOffset at) { WriteGameStrings(DataOffsets{at}, {std::string("ab")}, NulByte::kWrite); }},
        {"pristine run", 4, [](DataOffset at) { RestoreDataBytes(at, 4); }},
        {"no-op fill", 5, [](DataOffset at) { NopDataBytes(at, 5, true); }},
        {"no-op restore", 5, [](DataOffset at) { NopDataBytes(at, 5, false); }},
        {"byte pair set", 1, [](DataOffset at) { SetOrRestoreDataBytePair(true, {at, at}, 9); }},
        {"byte pair restored", 1, [](DataOffset at) { SetOrRestoreDataBytePair(false, {at, at}, 9); }},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        // The write ends exactly at the boundary. A four-byte value starts at end - 4 and fills
        // the block's last four bytes.
        c.write(DataOffset{end - c.length});
        const std::vector<Write> writes = BlockWrites();
        ASSERT_FALSE(writes.empty()) << c.name;
        // A loop because the byte pair cases log two writes, both to the same offset.
        for (const Write& w : writes) {
            EXPECT_EQ(w.first, end - c.length) << c.name;
            EXPECT_EQ(w.second.size(), c.length) << c.name;
        }

        game.ClearWriteLog();
        // Only the last byte would fall outside, yet the whole write is refused; a shortened one
        // would leave half a value in the game.
        c.write(DataOffset{end - c.length + 1});
        EXPECT_TRUE(game.WriteLog().empty()) << c.name << " one byte past the block";
    }
    // Ranges that wrap around 32 bits or run for 4 GiB.
    WriteDataValues(DataOffsets{0xFFFFFFFF}, {0x1234}, 2, kLE);
    NopDataBytes(DataOffset{0x100}, 0xFFFFFFFF, true);
    EXPECT_TRUE(game.WriteLog().empty());
    // The guard bytes behind the block are mapped and writable, so they would show any byte that
    // slipped past the bound.
    EXPECT_EQ(Mem().Bytes(Block() + end, 16), Bytes(16, 0xEE));
}

using PristineData = sim::AttachedGameTest;

// A range is returned complete or not at all, and an empty result stands for every refusal,
// including a count of 0.
TEST_F(PristineData, BytesInsideTheResourceOnly) {
    const auto size = static_cast<std::uint32_t>(GameDataResource::kSize);
    EXPECT_EQ(GetOriginalDataBytes(DataOffset{0x780}, 16), Pristine(0x780, 16));
    EXPECT_EQ(GetOriginalDataBytes(DataOffset{size - 4}, 4), Pristine(size - 4, 4));
    struct Case {
        std::uint32_t offset;
        std::uint32_t count;
    };
    // The first case has three valid bytes and one too many, and still yields nothing. In the
    // last, 1 + 0xFFFFFFFF wraps to 0.
    for (const Case c : {Case{size - 3, 4}, Case{size, 1}, Case{size, 0}, Case{0, 0}, Case{0xFFFFFFFF, 2},
                         Case{1, 0xFFFFFFFF}}) {
        EXPECT_TRUE(GetOriginalDataBytes(DataOffset{c.offset}, c.count).empty()) << c.offset << "+" << c.count;
    }
    // The very address of the resource's data, not of a copy.
    EXPECT_EQ(GetOriginalDataBase(), sim::SyntheticResource().data());

    SetGameDataResource(nullptr);
    // With no resource set, each lookup gives its empty result: no bytes, a null base, an empty
    // string.
    EXPECT_TRUE(GetOriginalDataBytes(DataOffset{0x780}, 4).empty());
    EXPECT_EQ(GetOriginalDataBase(), nullptr);
    EXPECT_EQ(GetOriginalDataString(DataOffset{0x780}), "");
}

// Strings have no stored length, so the lookup runs to the first NUL and must also stop at the end
// of the data when there is none.
TEST_F(PristineData, StringStopsAtNulOrTheResourceEnd) {
    Bytes bytes(GameDataResource::kSize, 0);
    const std::string tail = "末尾";
    // Places the text flush against the end, leaving no room for a NUL after it.
    const std::size_t tailStart = bytes.size() - tail.size();
    std::copy(tail.begin(), tail.end(), bytes.begin() + static_cast<std::ptrdiff_t>(tailStart));
    bytes[10] = 'A';
    bytes[11] = 'B';
    GameDataResource resource = std::move(*GameDataResource::View(bytes).resource);
    // Passes the address of a local, which is why the resource is cleared again at the end of the
    // test, before that local goes away.
    SetGameDataResource(&resource);

    EXPECT_EQ(GetOriginalDataString(DataOffset{10}), "AB");
    // Offset 12 is the NUL right after "AB", so the string is empty.
    EXPECT_EQ(GetOriginalDataString(DataOffset{12}), "");
    const auto at = [](std::size_t offset) { return DataOffset{static_cast<std::uint32_t>(offset)}; };
    EXPECT_EQ(GetOriginalDataString(at(tailStart)), tail);
    // Starting at the last byte returns just that byte. Offsets count bytes and pay no attention
    // to characters.
    EXPECT_EQ(GetOriginalDataString(at(bytes.size() - 1)), tail.substr(tail.size() - 1));
    // The first offset past the data: empty, with nothing read.
    EXPECT_EQ(GetOriginalDataString(at(bytes.size())), "");
    EXPECT_EQ(GetOriginalDataString(DataOffset{0xFFFFFFFF}), "");
    SetGameDataResource(nullptr);
}

TEST_F(PristineData, ModuleNameFromTheSyntheticResource) {
    EXPECT_EQ(GetOriginalDataString(DataOffset{0x780}), "MAIN");
    EXPECT_EQ(GetOriginalDataString(DataOffset{0x4CB00}), "CHRDATA");
}

}  // namespace
