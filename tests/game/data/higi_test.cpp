/*
 * Checks the higi flags, the texts and values of their records, and the patches that change them
 * in the game's master block. An id leads to a flag bit, to a record of 20 bytes or to a variable,
 * each with its own valid range. Reads come from the pristine copy or from the simulated game, and
 * the tests change the game's bytes to tell the two apart. Writes are compared with the log, as
 * absolute addresses in Writes() and as offsets into the block in BlockWrites().
 */
#include "game/data/higi.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/snapshot/game_snapshot.h"
#include "game/data/data_block_reads.h"
#include "support/attached_game.h"
#include "support/synthetic_trapdata.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using HigiTest = sim::AttachedGameTest;

constexpr std::uint32_t kTable = 0x67FF3;
// Offset of a record inside the master block, not a game address: record 1 lies at 0x67FF3 + 20 =
// 0x68007. Add Block() to reach it in the game.
constexpr std::uint32_t RecordAt(std::uint32_t record) { return kTable + 20 * record; }

TEST(HigiFlagBits, BitOf) {
    struct Case {
        std::uint16_t id;
        std::optional<HigiBit> bit;
    };
    // The bit number is id - 255, split into byte and mask. Id 300 gives 45, which is byte 5, bit
    // 5, mask 0x20. Id 255 would be bit 0, but it has no flag, and neither has 334.
    const Case cases[] = {
        {256, HigiBit{0, 0x02}}, {262, HigiBit{0, 0x80}}, {263, HigiBit{1, 0x01}}, {300, HigiBit{5, 0x20}},
        {333, HigiBit{9, 0x40}}, {255, std::nullopt},     {334, std::nullopt},     {0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HigiBitOf(c.id), c.bit) << c.id;
}

TEST(HigiFlagBits, ChangeHigiFlag) {
    struct Case {
        const char* name;
        std::uint8_t byte1;
        std::uint16_t id;
        HigiFlagOp op;
        bool result;
        std::uint8_t byte1After;
    };
    // Set and clear return true whenever the id has a bit, even if the flag does not change. Only
    // the test operation returns the state of the bit.
    const Case cases[] = {
        {"set a clear bit", 0x00, 263, HigiFlagOp::kSet, true, 0x01},
        {"set a set bit", 0x01, 263, HigiFlagOp::kSet, true, 0x01},
        {"clear a set bit", 0xFF, 263, HigiFlagOp::kClear, true, 0xFE},
        {"clear a clear bit", 0x02, 263, HigiFlagOp::kClear, true, 0x02},
        {"test a set bit", 0x01, 263, HigiFlagOp::kTest, true, 0x01},
        {"test a clear bit", 0xFE, 263, HigiFlagOp::kTest, false, 0xFE},
        {"no bit", 0x00, 255, HigiFlagOp::kSet, false, 0x00},
        {"no bit, test", 0xFF, 334, HigiFlagOp::kTest, false, 0xFF},
    };
    for (const Case& c : cases) {
        HigiFlags flags{};
        // Id 263 is bit 8, the lowest bit of byte 1, so each case needs to give only that byte.
        flags[1] = c.byte1;
        HigiFlags expected = flags;
        expected[1] = c.byte1After;
        // HasHigiFlag must agree with the kTest operation, and ChangeHigiFlag must then leave the
        // flags as they are.
        if (c.op == HigiFlagOp::kTest) {
            EXPECT_EQ(HasHigiFlag(flags, c.id), c.result) << c.name;
        }
        EXPECT_EQ(ChangeHigiFlag(flags, c.id, c.op), c.result) << c.name;
        EXPECT_EQ(flags, expected) << c.name;
    }
}

TEST(HigiFlagBits, CountCountsOnlyTheIdsBits) {
    HigiFlags flags{};
    EXPECT_EQ(CountHigiFlags(flags), 0);
    flags.fill(0xFF);
    // The 12 bytes hold 96 bits, but only the ids 256 to 333 count, which makes 78.
    EXPECT_EQ(CountHigiFlags(flags), 78);
    // Bit 0 of byte 0 and the bits after id 333 belong to no id.
    flags = {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF};
    // 0x80 in byte 9 is bit 79, one past id 333 at bit 78.
    EXPECT_EQ(CountHigiFlags(flags), 0);
    // The two ends of the range: 0x02 in byte 0 is id 256 and 0x40 in byte 9 is id 333.
    flags = {0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0};
    EXPECT_EQ(CountHigiFlags(flags), 2);
}

TEST_F(HigiTest, WriteHigiFlagsWritesTheSnapshotsCopy) {
    HigiFlags& flags = TheGameSnapshot().higiFlags;
    flags = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    WriteHigiFlags();
    // One write of all 12 bytes at a fixed address, which does not depend on where the master
    // block lies.
    EXPECT_EQ(Writes(), (std::vector<Write>{{0xB714C0, Bytes(flags.begin(), flags.end())}}));
    EXPECT_EQ(Mem().Bytes(0xB714C0, 12), Bytes(flags.begin(), flags.end()));
}

TEST_F(HigiTest, TextsOfTheRecords) {
    struct Case {
        std::uint16_t id;
        int record;  // -1: none
    };
    // Ids 1 to 95 are record numbers themselves, and 256 to 350 mean id - 255, so 1 and 256 share
    // record 1. Ids 0 and 255 lead to record 0, whose texts are empty, just as for ids without a
    // record.
    const Case cases[] = {{1, 1}, {95, 95}, {256, 1}, {300, 45}, {350, 95}, {0, 0}, {255, 0}, {96, -1}, {254, -1}, {351, -1}};
    for (const Case& c : cases) {
        for (const DataSource source : {DataSource::kPristine, DataSource::kGame}) {
            const auto expected = [&](std::uint16_t field) {
                return c.record > 0 ? sim::SyntheticHigiText(static_cast<std::uint16_t>(c.record), field) : "";
            };
            // 0, 2 and 16 are the places inside the record that lead to the name, the reading and
            // the help text.
            EXPECT_EQ(HigiNameOf(c.id, source), expected(0)) << c.id;
            EXPECT_EQ(HigiReadingOf(c.id, source), expected(2)) << c.id;
            EXPECT_EQ(HigiHelpOf(c.id, source), expected(16)) << c.id;
        }
    }
}

TEST_F(HigiTest, TextFromTheGameIsAtMost32Bytes) {
    const std::string help = sim::SyntheticHigiText(sim::kLongHelpHigiRecord, 16);
    ASSERT_GT(help.size(), 32u);
    const std::uint16_t id = 255 + sim::kLongHelpHigiRecord;
    EXPECT_EQ(HigiHelpOf(id, DataSource::kPristine), help);
    const int reads = game.Proc().readCalls;
    // The limit holds only for the game's text, which is fetched with one read; the pristine text
    // above comes back whole.
    EXPECT_EQ(HigiHelpOf(id, DataSource::kGame), help.substr(0, 32));
    EXPECT_EQ(game.Proc().readCalls, reads + 1);

    // A renamed technique is read from the game, at the pristine place.
    const std::uint32_t nameAt = RecordAt(7) + LoadLE<std::uint16_t>(Pristine(RecordAt(7), 2).data());
    Mem().SetBytes(Block() + nameAt, Bytes{'N', 'e', 'w', 0});
    EXPECT_EQ(HigiNameOf(7, DataSource::kGame), "New");
    EXPECT_EQ(HigiNameOf(7, DataSource::kPristine), sim::SyntheticHigiText(7, 0));
    CloseHandle();
    // Without the handle the result is empty; it does not fall back to the pristine name.
    EXPECT_EQ(HigiNameOf(7, DataSource::kGame), "");
}

TEST_F(HigiTest, ValueAtAndField4) {
    const std::span<const std::uint8_t> block = PristineMasterBlock();
    struct Case {
        std::uint16_t id;
        std::uint16_t fieldOffset;
        int size;
        int expected;
    };
    // Id 257 is record 2, whose field 4 holds 1002 = 0x3EA, so one byte gives 0xEA. Four bytes at
    // 6 join two little-endian words of 2 into 131074. A width of 3 is not supported and gives 0.
    const Case cases[] = {
        {257, 4, 2, 1002}, {2, 4, 2, 1002}, {257, 4, 1, 1002 & 0xFF}, {257, 6, 4, 2 + (2 << 16)},
        {257, 4, 3, 0},    {351, 4, 2, 0},  {96, 4, 2, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(HigiValueAt(c.id, block, c.fieldOffset, c.size), c.expected) << c.id;
    // The copy ends after the first byte of the two-byte field, and the result is 0, not half a
    // value.
    EXPECT_EQ(HigiValueAt(257, block.first(RecordAt(2) + 5), 4, 2), 0);

    for (const std::uint16_t id : {std::uint16_t{1}, std::uint16_t{256}, std::uint16_t{350}}) {
        EXPECT_EQ(HigiField4Of(id, DataSource::kPristine), 1000 + *HigiRecordOf(id)) << id;
        EXPECT_EQ(HigiField4Of(id, DataSource::kGame), 1000 + *HigiRecordOf(id)) << id;
    }
    EXPECT_EQ(HigiField4Of(96, DataSource::kPristine), 0);
    EXPECT_EQ(HigiField4Of(351, DataSource::kGame), 0);

    // The game's value: one read of its two bytes.
    Mem().SetU16(Block() + RecordAt(3) + 4, 4321);
    const int reads = game.Proc().readCalls;
    EXPECT_EQ(HigiField4Of(258, DataSource::kGame), 4321);
    EXPECT_EQ(game.Proc().readCalls, reads + 1);
    // The overload that takes a DataOffset reads the game, while the one that takes a span reads
    // the given copy.
    EXPECT_EQ(HigiValueAt(258, DataOffset{4}, 2), 4321);
    EXPECT_EQ(HigiValueAt(258, DataOffset{4}, 3), 0);
    EXPECT_EQ(HigiField4Of(258, DataSource::kPristine), 1003);
}

TEST_F(HigiTest, SetHigiFieldOnlyForRecords1To95) {
    struct Case {
        std::uint16_t id;
        std::vector<Write> expected;
    };
    // The value 0x1234 is stored low byte first. Ids 0 and 255 lead to record 0, which must never
    // be written.
    const Case cases[] = {
        {1, {{RecordAt(1) + 4, {0x34, 0x12}}}},
        {95, {{RecordAt(95) + 4, {0x34, 0x12}}}},
        {256, {{RecordAt(1) + 4, {0x34, 0x12}}}},
        {350, {{RecordAt(95) + 4, {0x34, 0x12}}}},
        {0, {}},
        {96, {}},
        {254, {}},
        {255, {}},
        {351, {}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        SetHigiField({c.id, 4, 0x1234});
        EXPECT_EQ(BlockWrites(), c.expected) << c.id;
    }
}

struct VarRow {
    std::uint16_t variable;
    std::uint16_t id;
    std::uint32_t site;
    int bubbleLevel;
};
// The level is 2 * (variable - 0xF107), for example 11 * 2 = 22 for 0xF112, except that 0xF10C has
// 0 where this would give 10. The last site also lies apart from the others.
const VarRow kVars[] = {
    {0xF107, 328, 0x10308, 0},  {0xF108, 321, 0x10317, 2},  {0xF109, 330, 0x1033C, 4},  {0xF10A, 307, 0x10361, 6},
    {0xF10B, 323, 0x10370, 8},  {0xF10C, 324, 0x1037F, 0},  {0xF10D, 329, 0x1038E, 12}, {0xF10E, 332, 0x1039D, 14},
    {0xF10F, 325, 0x103AC, 16}, {0xF110, 326, 0x103BB, 18}, {0xF111, 327, 0x103CA, 20}, {0xF112, 331, 0xE4D3, 22},
};

TEST(HigiVars, VariablesAndBubbleLevels) {
    for (const VarRow& row : kVars) {
        EXPECT_EQ(HigiVarOf(row.id), row.variable) << row.id;
        EXPECT_EQ(BubbleLevelOfVar(row.variable), row.bubbleLevel) << row.variable;
    }
    // 0 stands for no match. An id passed as a variable, or a variable as an id, gives 0 too. For
    // levels 0 is ambiguous, because 0xF107 and 0xF10C really have it.
    EXPECT_EQ(HigiVarOf(256), 0);
    EXPECT_EQ(HigiVarOf(0xF107), 0);
    EXPECT_EQ(BubbleLevelOfVar(0xF106), 0);
    EXPECT_EQ(BubbleLevelOfVar(0xF113), 0);
    EXPECT_EQ(BubbleLevelOfVar(328), 0);
}

TEST_F(HigiTest, NopMainSiteOfVarOnAndOff) {
    for (const VarRow& row : kVars) {
        // Bytes 1 and 2 are the variable number, high byte first: 0xF107 appears as F1 07. This
        // ties each site to its variable before the site is patched.
        const Bytes instruction = {0x21, 0xF1, static_cast<std::uint8_t>(row.variable & 0xFF), 0x00, 0x01};
        ASSERT_EQ(Pristine(row.site, 5), instruction) << row.variable;
        game.ClearWriteLog();
        NopMainSiteOfVar(row.variable, Switch::kOn);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{row.site, Bytes(5, 0x06)}})) << row.variable;
        game.ClearWriteLog();
        // Switching off writes the pristine instruction back, so it needs no saved copy of the
        // bytes that were replaced.
        NopMainSiteOfVar(row.variable, Switch::kOff);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{row.site, instruction}})) << row.variable;
        EXPECT_EQ(Mem().Bytes(Block() + row.site, 5), instruction);
    }
    game.ClearWriteLog();
    NopMainSiteOfVar(0xF113, Switch::kOn);
    NopMainSiteOfVar(328, Switch::kOn);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(HigiTest, CampSetters) {
    struct Case {
        const char* name;
        std::function<void(std::uint8_t)> set;
        std::uint32_t offset;
        std::uint8_t pristine;
    };
    // The setter for 0xF112 takes a second argument. With kKeep it writes a single byte like the
    // others; kSkip is tested separately below.
    const Case cases[] = {
        {"F107", SetCampVarF107, 0xB6B3C, 255},
        {"F109", SetCampVarF109, 0xB71B1, 10},
        {"F10A", SetCampVarF10A, 0xB72FD, 30},
        {"F10B", SetCampVarF10B, 0xB7346, 100},
        {"F10D", SetCampVarF10D, 0xB8386, 10},
        {"F112", [](std::uint8_t v) { SetCampVarF112(v, F112Test::kKeep); }, 0xB7209, 10},
        {"B840E", SetCampByteB840E, 0xB840E, 10},
    };
    for (const Case& c : cases) {
        // Pins the original byte at the offset, so a wrong offset fails here before the setter
        // runs.
        ASSERT_EQ(Pristine(c.offset, 1), Bytes{c.pristine}) << c.name;
        game.ClearWriteLog();
        c.set(0xC3);
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{c.offset, {0xC3}}})) << c.name;
    }
}

TEST_F(HigiTest, CampVarF112SkipsTheTest) {
    ASSERT_EQ(Pristine(0xE4CF, 3), (Bytes{0x41, 0x1D, 0x00}));
    SetCampVarF112(4, F112Test::kSkip);
    // Besides the value itself, kSkip changes 0x1D at 0xE4D0 to 8 and covers ten bytes at 0x2C785
    // with 0x06. The three writes must come in this order.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0xB7209, {4}}, {0xE4D0, {8}}, {0x2C785, Bytes(10, 0x06)}}));
}

}  // namespace
