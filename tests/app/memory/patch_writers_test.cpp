/*
 * Checks the writers that patch the game's memory by comparing the simulated process's write log,
 * entry by entry, with what each call should produce. The log shows order, grouping into runs and
 * writes left out, which the final memory alone would hide. Restoring takes its bytes from the
 * program-wide pristine resource, and relative targets need the data block address of the attach
 * record, so some tests remove one of these and expect silence. The PristineData tests at the end
 * cover the lookups in that resource.
 */
#include "app/memory/patch_writers.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/memory/attached_game_fixture.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

class PatchWriters : public AttachedGameFixture {
protected:
    // Log entries as (block offset, bytes).
    std::vector<Write> BlockWrites() {
        // The log holds absolute addresses; taking off the block's start lets the tables use plain
        // offsets. An address below the block would wrap round, so this suits block writes only.
        std::vector<Write> writes = Writes();
        for (Write& write : writes) write.first -= Block();
        return writes;
    }
};

// The list lengths choose the shape: one address takes all values as a single run, equal counts
// are paired in list order, and any other combination writes nothing at all, not even the part
// that would match.
TEST_F(PatchWriters, WriteGameBytesByListShape) {
    struct Case {
        const char* name;
        Data::Array<std::uint32_t> offsets;
        Data::Array<int> values;
        std::vector<Write> expected;
    };
    // Values from -128 to 255 keep their low byte, so -1 becomes 0xFF and -128 becomes 0x80. Above
    // that they stop at 0xFF (300), below it at 0x00 (-129).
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
        // Cleared per row, so the log holds the writes of this row alone.
        game_.ClearWriteLog();
        WriteGameBytes(c.offsets, c.values, true);
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(PatchWriters, WriteGameBytesAbsoluteAndRelative) {
    const std::uint32_t address = game_.WorkArea() + 0x20;
    WriteGameBytes({address}, {9, 8}, false);
    EXPECT_EQ(game_.Mem().Bytes(address, 2), (Bytes{9, 8}));
    WriteGameBytes({0x780}, {1}, true);
    EXPECT_EQ(game_.Mem().U8(Block() + 0x780), 1);
    EXPECT_EQ(Writes(), (std::vector<Write>{{address, {9, 8}}, {Block() + 0x780, {1}}}));

    // Relative targets wait for the block address; nothing at all without a handle.
    game_.ClearWriteLog();
    TheGameProcessState().dataBlockAddress = 0;
    WriteGameBytes({0x780}, {2}, true);
    // Tried in both shapes, as a single run and as address pairs, since either could reach the
    // block on its own.
    WriteGameBytes({0x780, 0x781}, {2, 3}, true);
    Detach();
    WriteGameBytes({address}, {1}, false);
    EXPECT_TRUE(game_.WriteLog().empty());
    // Still the 1 from the first half: none of the refused writes landed.
    EXPECT_EQ(game_.Mem().U8(Block() + 0x780), 1);
}

// Byte lists obey the same shape rules as int lists: the third call has two addresses for three
// bytes and leaves no trace in the log.
TEST_F(PatchWriters, WriteGameByteListWidensTheBytes) {
    WriteGameByteList({0x100, 0x101}, {0xFF, 0x80}, true);
    WriteGameByteList({0x200}, {0xFF, 0x00, 0x7F}, true);
    WriteGameByteList({0x300, 0x301}, {1, 2, 3}, true);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x100, {0xFF}}, {0x101, {0x80}}, {0x200, {0xFF, 0x00, 0x7F}}}));
}

// Here each offset gets one value of the given size. An offset past the end of the value list
// takes value 0 of the list, so three offsets with {1, 2} receive 1, 2, 1. Offset 0 and KeepValue
// skip their write.
TEST_F(PatchWriters, WriteDataValuesPerOffset) {
    struct Case {
        const char* name;
        Data::Array<int> offsets;
        Data::Array<int> values;
        // Sizes 1 to 4 are written; outside that range nothing is, and this holds for RestoreValue
        // too.
        int size;
        bool bigEndian;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {"offset 0 skipped, one value for all", {0x100, 0x0, 0x200}, {5}, 1, false, {{0x100, {5}}, {0x200, {5}}}},
        {"shorter list repeats value 0", {0x100, 0x200, 0x300}, {1, 2}, 1, false,
         {{0x100, {1}}, {0x200, {2}}, {0x300, {1}}}},
        {"keep skips", {0x100, 0x200}, {KeepValue, 7}, 1, false, {{0x200, {7}}}},
        {"keep repeated", {0x100, 0x200}, {KeepValue}, 2, true, {}},
        {"empty value list", {0x100}, {}, 1, false, {}},
        {"u16 big-endian", {0x100}, {0x1234}, 2, true, {{0x100, {0x12, 0x34}}}},
        {"u16 little-endian", {0x100}, {0x1234}, 2, false, {{0x100, {0x34, 0x12}}}},
        {"u16 saturated", {0x100, 0x200}, {70000, -1}, 2, false, {{0x100, {0xFF, 0xFF}}, {0x200, {0xFF, 0xFF}}}},
        {"u8 saturated", {0x100}, {300}, 1, false, {{0x100, {0xFF}}}},
        {"three bytes", {0x100}, {0x123456}, 3, true, {{0x100, {0x12, 0x34, 0x56}}}},
        {"u32 little-endian", {0x100}, {0x01020304}, 4, false, {{0x100, {4, 3, 2, 1}}}},
        {"size 0", {0x100}, {1}, 0, false, {}},
        {"size 5", {0x100}, {1}, 5, false, {}},
        {"restore with size 5", {0x100}, {RestoreValue}, 5, false, {}},
    };
    for (const Case& c : cases) {
        game_.ClearWriteLog();
        WriteDataValues(c.offsets, c.values, c.size, c.bigEndian);
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(PatchWriters, WriteDataValuesRestoreWritesPristineBytes) {
    // Inside CHR, where the synthetic filler differs from byte to byte.
    const std::uint32_t offset = 0x19690;
    // A filler that shows which bytes were really restored and which were left alone.
    game_.Mem().Fill(Block() + offset, 4, 0xEE);
    // The two entries are handled separately: the first takes two pristine bytes, the second
    // writes 0x0044 big-endian, three bytes further on.
    WriteDataValues({static_cast<int>(offset), static_cast<int>(offset + 3)}, {RestoreValue, 0x44}, 2, true);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Pristine(offset, 2)}, {offset + 3, {0x00, 0x44}}}));
    Bytes expected = Pristine(offset, 2);
    // Offset + 2 lies between the two writes and must keep the filler.
    expected.insert(expected.end(), {0xEE, 0x00, 0x44});
    EXPECT_EQ(game_.Mem().Bytes(Block() + offset, 5), expected);
}

TEST_F(PatchWriters, WriteGameShortValuesWritesOnlyChanges) {
    const std::uint32_t address = game_.WorkArea() + 0x41;  // unaligned on purpose
    // In this array 0xFFFF stands for "leave the word as it is", so only the 7 can cause a write.
    const std::uint16_t keepAndSeven[] = {0xFFFF, 7};

    game_.Mem().SetU16(address, 3);
    game_.Mem().SetU16(address + 2, 7);
    const int readsBefore = game_.Proc().readCalls;
    WriteGameShorts(address, keepAndSeven, 2);
    // The whole run is compared after a single read, and no difference means no write.
    EXPECT_EQ(game_.Proc().readCalls, readsBefore + 1);
    EXPECT_TRUE(game_.WriteLog().empty());

    // One differing word makes the whole run go out: the kept word is sent with the value just
    // read, 3, next to the new 7.
    game_.Mem().SetU16(address + 2, 8);
    WriteGameShorts(address, keepAndSeven, 2);
    EXPECT_EQ(Writes(), (std::vector<Write>{{address, {3, 0, 7, 0}}}));

    game_.ClearWriteLog();
    // KeepValue is the keep mark here. 70000 and -1 both saturate to 0xFFFF and are really
    // written, although the same number means keep in the array above; -40000 ends at 0.
    WriteGameShortValues(address, {KeepValue, 70000, -1, -40000});
    // Word 0 kept as the game holds it; the rest saturated (the last already 0 in the game).
    EXPECT_EQ(Writes(), (std::vector<Write>{{address, {3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}}}));

    game_.ClearWriteLog();
    // An empty list must not even cost a read.
    const int readsBeforeEmpty = game_.Proc().readCalls;
    WriteGameShortValues(address, {});
    WriteGameShorts(address, keepAndSeven, 0);
    EXPECT_EQ(game_.Proc().readCalls, readsBeforeEmpty);
    EXPECT_TRUE(game_.WriteLog().empty());
}

TEST_F(PatchWriters, WriteGameStringsWithAndWithoutNul) {
    const std::uint32_t address = game_.WorkArea() + 0x200;
    game_.Mem().Fill(address, 16, 0xEE);
    const std::string name = "ケルナ";
    // Three characters of two bytes each. This stops the test early if the literals are not in
    // Shift-JIS, because the byte checks below depend on it.
    ASSERT_EQ(name.size(), 6u);  // Shift-JIS

    WriteGameStrings({address}, {name}, 1, false);
    // Text and terminator are expected in one write of 7 bytes, not as two.
    Bytes withNul(name.begin(), name.end());
    withNul.push_back(0);
    EXPECT_EQ(Writes(), (std::vector<Write>{{address, withNul}}));

    game_.ClearWriteLog();
    WriteGameStrings({0x300, 0x400}, {std::string("ab"), std::string("c")}, 0, true);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x300, {'a', 'b'}}, {0x400, {'c'}}}));

    game_.ClearWriteLog();
    // Four refused calls share one check: three addresses for two texts, empty lists, an
    // unsupported count of trailing bytes, and a relative target without a block address.
    WriteGameStrings({0x300, 0x400, 0x500}, {std::string("ab"), std::string("c")}, 1, true);
    WriteGameStrings({}, {}, 1, true);
    WriteGameStrings({0x300}, {std::string("ab")}, 2, true);  // only 0 or 1 bytes follow a text
    TheGameProcessState().dataBlockAddress = 0;
    WriteGameStrings({0x300}, {std::string("ab")}, 1, true);
    EXPECT_TRUE(game_.WriteLog().empty());
}

TEST_F(PatchWriters, RestoreDataBytesWritesOneRun) {
    const std::uint32_t offset = 0x4CB20;  // inside CHRDATA
    game_.Mem().Fill(Block() + offset, 8, 0xEE);

    // Two runs with a one-byte gap at offset + 1, then a count of 0. The gap must keep its filler
    // and the empty run must not be logged.
    RestoreDataBytes(offset, 1);
    RestoreDataBytes(offset + 2, 5);
    RestoreDataBytes(offset, 0);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Pristine(offset, 1)}, {offset + 2, Pristine(offset + 2, 5)}}));
    EXPECT_EQ(game_.Mem().U8(Block() + offset + 1), 0xEE);
}

TEST_F(PatchWriters, RestoreDataBytesOutsideTheResourceWritesNothing) {
    struct Case {
        std::uint32_t offset;
        std::uint32_t count;
    };
    const auto size = static_cast<std::uint32_t>(GameDataResource::kSize);
    // The ranges end past the resource in different ways. The last two overflow 32 bits:
    // 0xFFFFFFFF + 2 gives 1 and 0x100 + 0xFFFFFFFF gives 0xFF, so comparing a plain sum with the
    // size would let them through.
    for (const Case c : {Case{size - 3, 4}, Case{size, 1}, Case{0xFFFFFFFF, 2}, Case{0x100, 0xFFFFFFFF}}) {
        RestoreDataBytes(c.offset, c.count);
        // With false this call restores, so it has to respect the same limits.
        NopDataBytes(c.offset, c.count, false);
        EXPECT_TRUE(game_.WriteLog().empty()) << c.offset << "+" << c.count;
    }
}

TEST_F(PatchWriters, NothingPristineWithoutTheResource) {
    game_.Mem().Fill(Block() + 0x780, 4, 0xEE);
    // Without the resource, all three ways of restoring must leave the game's bytes alone and not
    // write a substitute.
    SetGameDataResource(nullptr);
    RestoreDataBytes(0x780, 4);
    WriteDataValues({0x780}, {RestoreValue}, 2, false);
    SetOrRestoreDataBytePair(false, {0x780, 0x781}, 0);
    EXPECT_TRUE(game_.WriteLog().empty());
}

TEST_F(PatchWriters, NopDataBytesFillsOrRestores) {
    const std::uint32_t offset = 0x2C785;
    // Each filled range is one write of 0x06 bytes, and a count of 0 is not logged.
    NopDataBytes(offset, 10, true);
    NopDataBytes(offset + 20, 1, true);
    NopDataBytes(offset + 30, 0, true);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Bytes(10, 0x06)}, {offset + 20, {0x06}}}));

    game_.ClearWriteLog();
    NopDataBytes(offset, 10, false);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{offset, Pristine(offset, 10)}}));
    EXPECT_EQ(game_.Mem().Bytes(Block() + offset, 10), Pristine(offset, 10));
}

TEST_F(PatchWriters, SetOrRestoreDataBytePair) {
    const std::uint32_t a = 0x862C;
    const std::uint32_t b = 0x11BC2;
    // One value goes to both offsets, saturated to a byte: 300 becomes 0xFF.
    SetOrRestoreDataBytePair(true, {a, b}, 300);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{a, {0xFF}}, {b, {0xFF}}}));

    game_.ClearWriteLog();
    // When restoring, the value 18 plays no part; each offset gets its own pristine byte back.
    SetOrRestoreDataBytePair(false, {a, b}, 18);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{a, Pristine(a, 1)}, {b, Pristine(b, 1)}}));
}

using PristineData = AttachedGameFixture;

TEST_F(PristineData, BytesInsideTheResourceOnly) {
    const auto size = static_cast<std::uint32_t>(GameDataResource::kSize);
    EXPECT_EQ(GetOriginalDataBytes(0x780, 16), Pristine(0x780, 16));
    EXPECT_EQ(GetOriginalDataBytes(size - 4, 4), Pristine(size - 4, 4));
    struct Case {
        std::uint32_t offset;
        std::uint32_t count;
    };
    // A range reaching beyond the end gives nothing, never a shortened result. A count of 0 is
    // empty even at a valid offset, and 1 + 0xFFFFFFFF would wrap to 0.
    for (const Case c : {Case{size - 3, 4}, Case{size, 1}, Case{size, 0}, Case{0, 0}, Case{0xFFFFFFFF, 2},
                         Case{1, 0xFFFFFFFF}}) {
        EXPECT_TRUE(GetOriginalDataBytes(c.offset, c.count).empty()) << c.offset << "+" << c.count;
    }
    // The same pointer, not an equal copy: callers see the resource's own bytes.
    EXPECT_EQ(GetOriginalDataBase(), sim::SyntheticResource().data());

    SetGameDataResource(nullptr);
    EXPECT_TRUE(GetOriginalDataBytes(0x780, 4).empty());
    EXPECT_EQ(GetOriginalDataBase(), nullptr);
    EXPECT_EQ(GetOriginalDataString(0x780), "");
}

TEST_F(PristineData, StringStopsAtNulOrTheResourceEnd) {
    Bytes bytes(GameDataResource::kSize, 0);
    const std::string tail = "末尾";
    // The text ends exactly at the last byte with no NUL behind it, so only the resource's end can
    // stop the read.
    const std::size_t tailStart = bytes.size() - tail.size();
    std::copy(tail.begin(), tail.end(), bytes.begin() + static_cast<std::ptrdiff_t>(tailStart));
    bytes[10] = 'A';
    bytes[11] = 'B';
    GameDataResource resource = std::move(*GameDataResource::View(bytes).resource);
    SetGameDataResource(&resource);

    EXPECT_EQ(GetOriginalDataString(10), "AB");
    EXPECT_EQ(GetOriginalDataString(12), "");
    EXPECT_EQ(GetOriginalDataString(static_cast<std::uint32_t>(tailStart)), tail);
    // Starting at the last byte gives that single byte, even though it is the second half of a
    // character.
    EXPECT_EQ(GetOriginalDataString(static_cast<std::uint32_t>(bytes.size() - 1)), tail.substr(tail.size() - 1));
    EXPECT_EQ(GetOriginalDataString(static_cast<std::uint32_t>(bytes.size())), "");
    EXPECT_EQ(GetOriginalDataString(0xFFFFFFFF), "");
    // The program-wide pointer refers to a local object here, so it must be dropped before that
    // object goes out of scope.
    SetGameDataResource(nullptr);
}

TEST_F(PristineData, ModuleNameFromTheSyntheticResource) {
    EXPECT_EQ(GetOriginalDataString(0x780), "MAIN");
    EXPECT_EQ(GetOriginalDataString(0x4CB00), "CHRDATA");
}

}  // namespace
