// The monster settings and attack patches of MonsterPlusExtreme,
// MonsterPlusExtreme2 and MonsterPlusExtremeInsane against the simulated
// game: every byte each writes at a floor start, the staffs drawn on each
// new turn, and the work flag of dungeon type 28.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/util/random.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/script/chr_guard_chain_routines.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/hack_pass.h"

using namespace hacks;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Write = std::pair<std::uint32_t, Bytes>;

// The fixture for the tests below. A test selects one hack, RunAt enters a floor and runs chosen
// hooks of it, and the logged writes are compared with lists built from the tables. Block offsets
// and offsets in the dungeon state record are different address ranges, so each has its own
// reader, BlockBytes and StateBytes.
class ExtremeAttackPatches : public sim::HackPassTest {
protected:
    // One tick at floor number `floor` that runs the current hack's `hooks`;
    // the log holds their writes only.
    void RunAt(std::uint16_t floor, std::initializer_list<Step> hooks, std::uint8_t type = 15) {
        // The floor is entered before the hooks run because what they write can depend on it:
        // MonsterSettingsByFloorNumber gets different bytes at floors 69 and 70 from the same
        // hook.
        game.EnterDungeon(type, floor);
        Run(hooks);
    }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // The offset counts from the start of the dungeon state record, not from the block. The
    // settings tests read bytes 444, 448 and 450 this way.
    Bytes StateBytes(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(game.Record(game::ObjTable::kDungeonStateRecord) + offset, count);
    }
};

// --- The attack table ---------------------------------------------------------

constexpr int kNone = INT_MIN;  // not written: the game's byte stays
// A marker, not a value to store. It lies outside the values the table holds, which run from -30
// to 16639, so Encode can tell it from a real operand.
constexpr int kNoOpRun = -1000;  // ten script no-ops

// One site of a row of the table, in the order its writer writes them; the
// value each class writes there.
struct AttackSite {
    // The row ties a site to its group. ExpectedAttackWrites picks sites by this number, so a
    // row's sites need not be adjacent, but their order among themselves counts.
    int row;
    std::uint32_t offset;
    int width;  // 2: big-endian
    int extreme2;
    int insane;
};
// The order of entries within a row is part of the expectation, since the test compares whole
// write lists. Row 21, for instance, has its three single bytes first and its three words after
// them, although the addresses interleave. A site with kNone in one column is left out of that
// class's list; with kNone in both it is also checked against the game's own byte.
constexpr AttackSite kAttackSites[] = {
    {2, 0x1F413, 1, 30, 30},       {2, 0x1F42A, 1, 40, 45},      {2, 0x1F432, 1, 60, 70},
    {3, 0x23740, 1, kNone, kNone}, {3, 0x23752, 1, 3, 5},        {3, 0x2375A, 1, 5, 8},
    {4, 0x243B2, 1, kNone, kNone}, {4, 0x243C4, 1, -15, -15},    {4, 0x243CC, 1, -15, -30},
    {4, 0x2441D, 1, -30, -30},     {5, 0x27A9E, 2, kNone, 377},  {5, 0x27AB9, 2, kNone, 377},
    {5, 0x27ACA, 2, kNone, 362},   {6, 0x27B31, 10, kNone, kNoOpRun},
    {7, 0x39299, 1, 20, 20},       {7, 0x392AB, 1, 10, 10},      {7, 0x392B3, 1, 5, 5},
    {7, 0x394ED, 1, 20, 20},       {7, 0x394FF, 1, 10, 10},      {7, 0x39507, 1, 5, 5},
    {8, 0x3AB95, 1, 70, 154},      {9, 0x3AB99, 1, 255, 255},    {10, 0x46A05, 1, 198, 198},
    {11, 0x46A08, 2, 252, 246},    {12, 0x48025, 1, 127, 127},   {13, 0x4C0A0, 1, 100, 100},
    {14, 0x39AD2, 1, 10, 10},      {14, 0x39AEA, 1, 30, 30},     {14, 0x39AF8, 1, 255, 30},
    {15, 0x4C8B1, 1, 20, 20},      {15, 0x4C8C3, 1, 35, 35},     {15, 0x4C8CB, 1, 100, 100},
    {16, 0x39061, 1, 20, 20},      {16, 0x39073, 1, 30, 40},     {16, 0x3907B, 1, 90, 90},
    {17, 0x39097, 1, 20, 20},      {18, 0x26199, 1, 10, 10},     {18, 0x261B0, 1, 40, 40},
    {18, 0x261BD, 1, 70, 80},      {19, 0x3C86D, 1, 120, 120},   {20, 0x3C86B, 1, 10, 10},
    {21, 0x1CCFB, 1, kNone, 127},  {21, 0x1CD10, 1, kNone, 127}, {21, 0x1CD25, 1, kNone, 127},
    {21, 0x1CD00, 2, kNone, 8447}, {21, 0x1CD15, 2, kNone, 12543}, {21, 0x1CD2A, 2, kNone, 16639},
    {22, 0x3A22B, 1, kNone, 6},    {22, 0x3A230, 1, kNone, 6},   {22, 0x3A242, 1, kNone, 10},
    {22, 0x3A247, 1, kNone, 10},   {22, 0x3A259, 1, kNone, 10},  {22, 0x3A25E, 1, kNone, 10},
    {22, 0x3A266, 1, kNone, 25},   {22, 0x3A26B, 1, kNone, 25},
    // Rows 23 and 24: kAttackTexts.
    {25, 0x1CA90, 1, kNone, kNone}, {25, 0x1CAAA, 1, kNone, kNone}, {25, 0x1CABA, 1, kNone, 88},
    {26, 0x1DB9D, 1, kNone, 80},
    {27, 0x1DFDA, 1, kNone, kNone}, {27, 0x1DFEC, 1, kNone, kNone}, {27, 0x1DFF4, 1, kNone, 85},
    {28, 0x1E382, 1, kNone, kNone}, {28, 0x1E394, 1, kNone, kNone}, {28, 0x1E39C, 1, kNone, 96},
    {29, 0x1EA29, 1, kNone, kNone}, {29, 0x1EA3B, 1, kNone, kNone}, {29, 0x1EA43, 1, kNone, 96},
    {30, 0x1F13C, 1, kNone, kNone}, {30, 0x1EC20, 1, kNone, kNone}, {30, 0x1F14E, 1, kNone, kNone},
    {30, 0x1EC32, 1, kNone, kNone}, {30, 0x1F156, 1, kNone, 20},    {30, 0x1EC3A, 1, kNone, 50},
    {31, 0x1F6B0, 1, kNone, kNone}, {31, 0x1F6C2, 1, kNone, kNone}, {31, 0x1F6CA, 1, kNone, 16},
    {32, 0x1F8F9, 1, kNone, 0},     {32, 0x1F90B, 1, kNone, 0},     {32, 0x1F913, 1, kNone, 0},
    {33, 0x21442, 1, kNone, kNone}, {33, 0x2148F, 1, kNone, kNone}, {33, 0x214DC, 1, kNone, 80},
    {34, 0x220D6, 1, kNone, kNone}, {34, 0x2213C, 1, kNone, kNone}, {34, 0x220E8, 1, kNone, kNone},
    {34, 0x2214E, 1, kNone, kNone}, {34, 0x220F0, 1, kNone, 50},    {34, 0x22156, 1, kNone, 96},
    {35, 0x3AA81, 1, kNone, 32},
    {36, 0x24601, 1, kNone, kNone}, {36, 0x2464E, 1, kNone, kNone}, {36, 0x24660, 1, kNone, kNone},
    {36, 0x24668, 1, kNone, 50},
    {37, 0x26073, 1, kNone, 48},    {37, 0x26085, 1, kNone, 64},    {37, 0x2608D, 1, kNone, 80},
    {38, 0x272F9, 1, kNone, kNone}, {38, 0x27373, 1, kNone, kNone}, {38, 0x2730B, 1, kNone, kNone},
    {38, 0x27385, 1, kNone, kNone}, {38, 0x27313, 1, kNone, 50},    {38, 0x2738D, 1, kNone, 50},
    {39, 0x2786C, 1, kNone, 50},    {39, 0x278DE, 1, kNone, 50},    {39, 0x2787E, 1, kNone, 50},
    {39, 0x278F0, 1, kNone, 50},    {39, 0x27886, 1, kNone, 50},    {39, 0x278F8, 1, kNone, 50},
    {40, 0x26F83, 1, kNone, kNone}, {40, 0x26FFD, 1, kNone, kNone}, {40, 0x26F95, 1, kNone, kNone},
    {40, 0x2700F, 1, kNone, kNone}, {40, 0x26F9D, 1, kNone, 50},    {40, 0x27017, 1, kNone, 50},
    {41, 0x38888, 1, kNone, 32},    {41, 0x3889A, 1, kNone, 32},    {41, 0x388A2, 1, kNone, 50},
    {42, 0x391E2, 1, kNone, kNone}, {42, 0x391F4, 1, kNone, kNone}, {42, 0x391FC, 1, kNone, 96},
    {43, 0x43E3D, 1, kNone, kNone}, {43, 0x43EC9, 1, kNone, 255},   {43, 0x43E4F, 1, kNone, kNone},
    {43, 0x43EDB, 1, kNone, 255},   {43, 0x43E57, 1, kNone, 32},    {43, 0x43EE3, 1, kNone, 5},
    {44, 0x46C77, 1, kNone, 96},    {44, 0x46CE3, 1, kNone, 96},
    // The member writes 100 - 31 at its second site.
    {45, 0x474FA, 1, kNone, 50},    {45, 0x47584, 1, kNone, 69},
};

// A text overwrites bytes in place, without a terminator of its own. The insane class is expected
// to write every entry, so only the other class needs a flag.
struct AttackText {
    int row;
    std::uint32_t offset;
    std::string text;
    bool extreme2;
};
// The trailing spaces belong to the expected bytes. The test requires the byte right after each
// text to be 0, in the game's data and after the patch, so changing a text's length moves that
// check to another address.
const AttackText kAttackTexts[] = {
    {23, 0x3AB56, "の 封印 攻撃！！", false},
    {24, 0x46A1C, "最大HPが減ってしまった！ 　　　　　", true},
    {24, 0x46A6C, "HPが減ってしまった！ 　　　　　", true},
};

// Turns a table value into the bytes expected in the write log. Words go high byte first: 8447 is
// 0x20FF and gives 20 FF. Negative single bytes become two's complement, so -30 gives E2. The
// marker has to be tested first, because with width 10 it would otherwise fall through to the last
// line and yield one byte, 0x18.
Bytes Encode(int value, int width) {
    if (value == kNoOpRun) return Bytes(static_cast<std::size_t>(width), 0x06);
    if (width == 2) return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    return {static_cast<std::uint8_t>(value)};
}

// The block writes of the table's rows in `rows` order, for one class.
std::vector<Write> ExpectedAttackWrites(const std::vector<int>& rows, bool extreme2) {
    // The outer loop follows the caller's row order and the inner one the table's order, which
    // together give the exact sequence of the log. Rows 23 and 24 have texts and no sites, so the
    // order of the two inner loops does not affect the result. A row found in neither table adds
    // nothing.
    std::vector<Write> writes;
    for (const int row : rows) {
        for (const AttackSite& site : kAttackSites) {
            const int value = extreme2 ? site.extreme2 : site.insane;
            if (site.row == row && value != kNone) writes.emplace_back(site.offset, Encode(value, site.width));
        }
        for (const AttackText& text : kAttackTexts) {
            if (text.row == row && (extreme2 ? text.extreme2 : true)) {
                writes.emplace_back(text.offset, Bytes(text.text.begin(), text.text.end()));
            }
        }
    }
    return writes;
}

// Both ends are included: RowsFrom(2, 45) gives 44 rows, with row r at index r - 2.
std::vector<int> RowsFrom(int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
}

// Compares the complete ordered write list of each class with the table, then checks that no byte
// is hit twice and that the bytes meant to stay are unchanged.
TEST_F(ExtremeAttackPatches, TheTableWritesEachSiteOnceAndKeepsTheRest) {
    // Row 1 (Extreme2 only): the generated routine's own writes.
    std::vector<Write> routine;
    // The routine is run by itself and its log taken as the expectation, so its bytes need not be
    // listed here. The log is read inside the step, straight after the call.
    Run([&] {
        game::WriteChrRoutine3418(3418);
        routine = BlockWrites();
    });
    // An empty log would make the row 1 part of the comparison pass without proving anything.
    ASSERT_FALSE(routine.empty());

    std::vector<int> extreme2Rows = RowsFrom(2, 45);
    // Index 12 holds row 14 and index 13 row 15, as the list starts at row 2. The insane class is
    // expected in plain ascending order and gets no swap.
    std::swap(extreme2Rows[12], extreme2Rows[13]);  // row 15 before row 14
    std::vector<Write> extreme2 = routine;
    for (Write& write : ExpectedAttackWrites(extreme2Rows, true)) extreme2.push_back(write);

    struct Case {
        HackFactory make;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), extreme2},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), ExpectedAttackWrites(RowsFrom(2, 45), false)},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName());
        RunAt(5, {&hack::VeyraHack::Cds1MonsterAttack});
        const std::vector<Write> writes = BlockWrites();
        // Vector equality covers offsets, lengths, values and order, so an extra write fails just
        // as a missing one does.
        EXPECT_EQ(writes, c.expected);

        // No byte is written twice; kept sites and the bytes after the texts
        // hold the game's values.
        std::vector<int> hits(0x50000, 0);
        // The list comparison alone would accept an overlap that the tables themselves contain.
        // Counting hits per byte catches that, including one between the routine's writes and the
        // table's sites. The array is indexed by block offset, so its size must exceed the last
        // byte written.
        for (const auto& [offset, bytes] : writes) {
            for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(++hits[offset + i], 1) << std::hex << offset + i;
        }
        for (const AttackSite& site : kAttackSites) {
            // Sites skipped by a single class are already covered by the exact list above; this
            // looks at those that neither class writes.
            if (site.extreme2 == kNone && site.insane == kNone) {
                EXPECT_EQ(BlockBytes(site.offset, 1), Pristine(site.offset, 1)) << std::hex << site.offset;
            }
        }
        for (const AttackText& text : kAttackTexts) {
            const std::uint32_t end = text.offset + static_cast<std::uint32_t>(text.text.size());
            EXPECT_EQ(BlockBytes(end, 1), Bytes{0}) << std::hex << end;
            EXPECT_EQ(Pristine(end, 1), Bytes{0});
        }
    }
}

// No hack is selected here. The test pins the unmodified data itself, so that the comparisons with
// Pristine elsewhere rest on known numbers. 0xFB is -5 as a signed byte.
TEST_F(ExtremeAttackPatches, TheKeptSitesHoldTheListedGameValues) {
    // A kept site of each row that keeps one, as the table lists it (row 4
    // as signed bytes).
    const std::pair<std::uint32_t, std::uint8_t> kept[] = {
        {0x23740, 1},  {0x243B2, 0xFB}, {0x1CA90, 70}, {0x1CAAA, 80}, {0x1DFDA, 25}, {0x1E382, 30},
        {0x1EA29, 25}, {0x1F13C, 50},   {0x1EC32, 25}, {0x1F6C2, 19}, {0x21442, 13}, {0x2214E, 13},
        {0x24601, 30}, {0x272F9, 50},   {0x27385, 20}, {0x2700F, 25}, {0x391F4, 25}, {0x43E3D, 25},
    };
    for (const auto& [offset, value] : kept) EXPECT_EQ(Pristine(offset, 1), Bytes{value}) << std::hex << offset;
}

// This class shares row 1 with MonsterPlusExtreme2 but has none of the table's rows, so its whole
// log must equal that of the routine run alone.
TEST_F(ExtremeAttackPatches, ExtremeWritesOnlyTheRoutine) {
    Select<VeyraHackMonsterPlusExtreme>();
    std::vector<Write> routine;
    Run([&] {
        game::WriteChrRoutine3418(3418);
        routine = BlockWrites();
    });
    RunAt(5, {&hack::VeyraHack::Cds1MonsterAttack});
    EXPECT_EQ(BlockWrites(), routine);
}

// --- Monster settings ---------------------------------------------------------

TEST_F(ExtremeAttackPatches, MonsterSettingsByFloorNumber) {
    struct Case {
        HackFactory make;
        std::uint16_t floor;
        // 16 in every case here, whatever the floor. MonsterPlusExtreme is expected to write 0 to
        // the same byte in its own test below.
        std::uint8_t byte444;
        // MAIN 0x1000E and 0x10018.
        std::uint8_t a, b;
    };
    // The floors sit on both sides of each limit. For Extreme2 the lower pair holds from 70 to
    // 9999 and floor 10000 is back at 40 and 10. The insane class has a further step at 90, where
    // the first byte drops from 5 to 3.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 69, 16, 40, 10},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 70, 16, 10, 1},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 9999, 16, 10, 1},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 10000, 16, 40, 10},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 69, 16, 20, 10},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 70, 16, 5, 2},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 89, 16, 5, 2},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 90, 16, 3, 2},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 10000, 16, 20, 10},
    };
    const Bytes pristineTest = Pristine(0x10009, 5);
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " " + std::to_string(c.floor));
        // Bytes that a test switch left behind come back from the pristine copy.
        Mem().SetBytes(Block() + 0x10009, Bytes{0x1F, 0, 0, 0, 0, 0});
        // Together with the six bytes set above, the last of which is 0x1000E, this clears both
        // setting bytes. A result of 40 and 10, equal to the game's own values, therefore cannot
        // be a leftover from the previous case.
        Mem().SetBytes(Block() + 0x10018, Bytes{0});
        RunAt(c.floor, {&hack::VeyraHack::Cds1MonsterSetting});
        EXPECT_EQ(BlockBytes(0x10009, 5), pristineTest);
        EXPECT_EQ(BlockBytes(0x1000E, 1), Bytes{c.a});
        EXPECT_EQ(BlockBytes(0x10018, 1), Bytes{c.b});
        // The floor is capped at 99 before it is narrowed to a byte. Without the cap, floor 10000
        // would be cut to 16; with it, 69 stays 69 and 9999 becomes 99.
        const std::uint8_t floorByte = static_cast<std::uint8_t>(std::min<int>(c.floor, 99));
        EXPECT_EQ(StateBytes(444, 1), Bytes{c.byte444});
        EXPECT_EQ(StateBytes(448, 1), Bytes{floorByte});
        EXPECT_EQ(StateBytes(450, 1), Bytes{floorByte});
    }
    // These show that 40 and 10 in the cases above are the game's own values.
    EXPECT_EQ(Pristine(0x1000E, 1), Bytes{40});
    EXPECT_EQ(Pristine(0x10018, 1), Bytes{10});
}

// Floor 150 would still fit in a byte, so the 99 expected at 448 and 450 shows a real cap and not
// an effect of narrowing.
TEST_F(ExtremeAttackPatches, ExtremeInsaneRaisesTheThreeTests) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    RunAt(150, {&hack::VeyraHack::Cds1MonsterSetting});
    for (const std::uint32_t offset : {0xFF79u, 0x11F79u, 0x1246Eu}) {
        EXPECT_EQ(Pristine(offset, 1), Bytes{25});
        EXPECT_EQ(BlockBytes(offset, 1), Bytes{125}) << std::hex << offset;
    }
    EXPECT_EQ(StateBytes(448, 1), Bytes{99});
    EXPECT_EQ(StateBytes(450, 1), Bytes{99});
}

// The status table holds one 16-bit word per monster kind, and the word is a distance from its own
// address to the record. Pointing kind 133 at the record at 0x529F2 thus takes one changed word,
// and moving the word would change the value it needs.
TEST_F(ExtremeAttackPatches, ExtremeRedirectsType329ToTheKunoichiRecord) {
    Select<VeyraHackMonsterPlusExtreme>();
    RunAt(120, {&hack::VeyraHack::Cds1MonsterSetting});
    // The number 133 is written out in the address below, so the test stops here if type 329 maps
    // to another kind.
    ASSERT_EQ(game::Monster(329).kind, 133);
    const std::uint32_t word = game::kMonsterStatusTable.Value() + 2 * 133;
    const std::uint16_t distance = static_cast<std::uint16_t>(0x529F2 - word);
    const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
    // The full log is compared, not just the block's part, so the order 448, 450, 444 and then the
    // table word is fixed too. The word is stored low byte first, unlike the script operands in
    // the attack table.
    const std::vector<Write> expected{
        {(state + 448).Value(), {99}},
        {(state + 450).Value(), {99}},
        {(state + 444).Value(), {0}},
        {(Block() + word).Value(), {static_cast<std::uint8_t>(distance), static_cast<std::uint8_t>(distance >> 8)}},
    };
    EXPECT_EQ(Writes(), expected);
}

// --- New turns ----------------------------------------------------------------

Bytes BigEndian(std::uint16_t kind) { return {static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)}; }

// Feeds scripted draws to the new-turn hook and checks which staff kinds land in the script. Draws
// and writes run in opposite directions: the third draw of a family decides its first write. In
// the second case draws 3, 2, 1 give 374 for level 1, 373 for level 2 and 370 for the third level.
TEST_F(ExtremeAttackPatches, StaffsDrawnOnEachNewTurn) {
    // The draws are an initializer_list, whose backing array lives as long as the cases only
    // because Case is an aggregate initialised in place. Giving Case a constructor would leave the
    // list dangling.
    struct Case {
        HackFactory make;
        // Three draws per family: its third level, level 2, level 1.
        std::initializer_list<int> draws;
        std::vector<std::uint16_t> family109;
        // Empty for the insane class, which is expected to write these three sites at the floor
        // start instead, through row 5 of the attack table.
        std::vector<std::uint16_t> family110;  // empty: not drawn
    };
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), {0, 0, 0, 0, 0, 0}, {357, 360, 361}, {376, 363, 377}},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), {3, 2, 1, 2, 3, 3}, {374, 373, 370}, {370, 370, 362}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), {0, 1, 0, 2, 0, 0}, {361, 374, 370}, {377, 370, 377}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), {1, 1, 5}, {361, 374, 361}, {}},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName());
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack);
        std::vector<Write> expected{{0x27525, BigEndian(c.family109[0])},
                                    {0x27540, BigEndian(c.family109[1])},
                                    {0x27551, BigEndian(c.family109[2])}};
        // With an empty list the expectation stays at three writes, so a hook that touched the
        // second family's sites would fail the comparison.
        if (!c.family110.empty()) {
            expected.insert(expected.end(), {{0x27A9E, BigEndian(c.family110[0])},
                                             {0x27AB9, BigEndian(c.family110[1])},
                                             {0x27ACA, BigEndian(c.family110[2])}});
        }
        EXPECT_EQ(BlockWrites(), expected);
    }
}

// Runs through all four values of the sixth draw, the one for level 1 of family 110, with the
// other five held at 0. Draws 0 to 2 give 376 and draw 3 gives 370, which matches the second case
// of the test above.
TEST_F(ExtremeAttackPatches, ExtremeFamily110Level1IsAngryThreeTimesInFour) {
    VeyraHackMonsterPlusExtreme& hack = Select<VeyraHackMonsterPlusExtreme>();
    int angry = 0;
    for (int draw = 0; draw < 4; ++draw) {
        Run([&] {
            // The script is set again on each round because every call of the hook uses up six
            // draws.
            game::ScriptRandom({0, 0, 0, 0, 0, draw});
            hack.Cds3MonsterAttack();
        });
        const Bytes level1 = BlockBytes(0x27A9E, 2);
        EXPECT_TRUE(level1 == BigEndian(376) || level1 == BigEndian(370));
        if (level1 == BigEndian(376)) ++angry;
    }
    EXPECT_EQ(angry, 3);
}

// The hook sets bit 0x10 and has to leave the other bits alone: 0x41 becomes 0x51 in type 28.
// Types 27 and 29 are the neighbours on either side, where the byte must stay 0x41.
TEST_F(ExtremeAttackPatches, ExtremeInsaneKeepsTheWorkFlagSetInType28Only) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    const auto flag = game.ObjTable() + game::GameWorkArea::kFlagByte401A4;
    for (const std::uint8_t type : {27, 28, 29}) {
        SCOPED_TRACE(static_cast<int>(type));
        Mem().Set(flag, 0x41);
        RunAt(5, {&hack::VeyraHack::Cds3Veyra}, type);
        EXPECT_EQ(Mem().Get(flag), type == 28 ? 0x51 : 0x41);
        // Set already: nothing is written.
        RunAt(5, {&hack::VeyraHack::Cds3Veyra}, type);
        // In types 27 and 29 the bit is still clear at this point, so there the empty log proves
        // that the hook does not even rewrite the old value, which the comparison of the byte
        // could not show.
        EXPECT_EQ(Writes().size(), 0u);
    }
}

}  // namespace
