/*
 * Checks the bytes and the write order of the main-module patches, along with two helpers that
 * encode 16-bit values. Members driven by plain value lists go through a shared walker and a table
 * of clamping examples; members that branch on an argument are compared with hand-written rows.
 * Within a test the log is cleared before each row but the memory is not, so later rows start from
 * bytes that earlier ones changed.
 */
#include "game/patches/main_module_patches.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/data/game_data_resource.h"
#include "game/records/obj_table.h"
#include "support/attached_game.h"
#include "support/value_member_walk.h"

using namespace game;

namespace {

using MainModulePatches = sim::AttachedGameTest;
using MainModuleMemberWalk = sim::ValueMemberWalk;
using Bytes = std::vector<std::uint8_t>;

// Every value member by its public name.
const sim::MemberCall kCalls[] = {
    {"PatchMainD0C9", [](std::span<const int> v) { PatchMainD0C9(v[0]); }},
    {"PatchMain598D", [](std::span<const int> v) { PatchMain598D(v[0], v[1]); }},
    {"PatchMainA92C", [](std::span<const int> v) { PatchMainA92C(v[0]); }},
    {"PatchMainA949", [](std::span<const int> v) { PatchMainA949(v[0]); }},
    {"PatchMain877C", [](std::span<const int> v) { PatchMain877C(v[0]); }},
    {"PatchMain789D", [](std::span<const int> v) { PatchMain789D(v[0], v[1]); }},
    {"PatchMainC9A8", [](std::span<const int> v) { PatchMainC9A8(v[0]); }},
    {"SetFloorTurnThresholds", [](std::span<const int> v) { SetFloorTurnThresholds(v[0], v[1], v[2]); }},
    {"PatchGameSeqC8AD4", [](std::span<const int> v) { PatchGameSeqC8AD4(v[0]); }},
    {"PatchGameSeqC72D4", [](std::span<const int> v) { PatchGameSeqC72D4(v[0]); }},
    {"PatchGameSeqC9EDA", [](std::span<const int> v) { PatchGameSeqC9EDA(v[0]); }},
    {"PatchMapWordsC2500", [](std::span<const int> v) { PatchMapWordsC2500(v[0]); }},
    {"PatchMapWordsC24FC", [](std::span<const int> v) { PatchMapWordsC24FC(v[0]); }},
};

// The lambdas above decide how many values are read, and `span::operator[]` need not check bounds,
// so the walker must pass at least three values for `SetFloorTurnThresholds`.
TEST_F(MainModuleMemberWalk, EveryValueMemberWritesItsSites) { WalkValueMembers(MainModuleValueMembers(), kCalls); }

TEST_F(MainModulePatches, ValueListsKeepAndSaturate) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    // Values are limited to their field: 300 becomes 255 and 70000 becomes 0xFFFF. Small negatives
    // keep their two's-complement form, so -1 is 0xFF and -500 as a word is 0xFE0C, but -200 does
    // not fit a byte and becomes 0. Byte order belongs to the site: 1400 (0x0578) is stored as 05
    // 78, 1500 (0x05DC) as DC 05.
    const Case cases[] = {
        {"keep a, restore b", [] { PatchMain789D(KeepValue, RestoreValue); }, {{0x78A3, {3}}}},
        {"877C 300", [] { PatchMain877C(300); }, {{0x877C, {255}}, {0x8823, {255}}, {0x2C31D, {255}}}},
        {"A92C -1", [] { PatchMainA92C(-1); }, {{0xA92C, {0xFF}}}},
        {"A92C -200", [] { PatchMainA92C(-200); }, {{0xA92C, {0}}}},
        {"A949 -500", [] { PatchMainA949(-500); }, {{0xA949, {0xFE, 0x0C}}}},
        {"thresholds 1400", [] { SetFloorTurnThresholds(1400, 70000, 0); },
         {{0xC6E5F, {0x05, 0x78}}, {0xC6E6D, {0xFF, 0xFF}}, {0xC6E7B, {0, 0}}}},
        {"map words 1500", [] { PatchMapWordsC2500(1500); },
         {{0xC2500, {0xDC, 0x05}}, {0xC2516, {0xDC, 0x05}}, {0xC5CA0, {0xDC, 0x05}}, {0xC5CB6, {0xDC, 0x05}}}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.patch();
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(MainModulePatches, TurnLimitAlsoInTheWorkArea) {
    const std::uint32_t word = ObjRecordAddress(0).Value() + 0x405EC;
    game.ClearWriteLog();
    PatchGameSeqC72D4(1400);
    // `Writes()` is needed because the third write is at `word`, a full address and not a
    // data-block offset. That copy of 1400 is little-endian, the block's is big-endian.
    const std::vector<Write> writes = Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[2], (Write{word, {0x78, 0x05}}));
    EXPECT_EQ(Mem().Bytes(Block() + 0xC72E4, 2), (Bytes{0x05, 0x78}));

    CloseHandle();
    game.ClearWriteLog();
    PatchGameSeqC72D4(5);
    EXPECT_TRUE(Writes().empty());
}

// Some arguments choose a branch. 0xFF for both parameters of `PatchGameSeqC9ABE` restores the
// sites, yet 0xFF beside 5 is stored as it is. `PatchMainFF79(10)` stores 25 at its first two
// sites and 10 at the third, whereas 40 reaches all three unchanged.
TEST_F(MainModulePatches, SwitchAndSpecialMembers) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    // Order matters where sites overlap. The six bytes at 0x10009 reach up to 0x1000E, so
    // `PatchMain10009` restores 0x1000E before writing them, and `PatchMain1000E` restores all six
    // before storing its 5. The other way round, the later write would erase the earlier one.
    const Case cases[] = {
        {"105AC on", [] { PatchMain105AC(true); }, {{0x105AC, {38}}, {0x105B1, {38}}}},
        {"105AC off", [] { PatchMain105AC(false); }, {{0x105AC, Pristine(0x105AC, 1)}, {0x105B1, Pristine(0x105B1, 1)}}},
        {"130AF", [] { PatchMain130AF(1, 2, 3); }, {{0x130AF, {1}}, {0x130B7, {2}}, {0x130BD, {3}}, {0x130CC, {0x15}}}},
        {"14183 (3)", [] { PatchMain14183(3); },
         {{0x14183, {0, 3}}, {0x14188, {0, 3}}, {0x141A3, {0, 7}}, {0x141A8, {0, 7}}, {0x2D290, {1}}}},
        {"14183 (1)", [] { PatchMain14183(1); },
         {{0x14183, Pristine(0x14183, 2)}, {0x14188, Pristine(0x14188, 2)}, {0x141A3, Pristine(0x141A3, 2)},
          {0x141A8, Pristine(0x141A8, 2)}, {0x2D290, Pristine(0x2D290, 1)}}},
        {"AEBC", [] { PatchMainAEBC(7); }, {{0xAEBC, {0x1F, 0xB0, 0x04, 0x00, 7}}}},
        {"AEBC op22", [] { PatchMainAEBCOp22(24); }, {{0xAEBC, {0x22, 0xB0, 0x04, 0x00, 24}}}},
        {"A7E0", [] { PatchMainA7E0(); }, {{0xA7E0, {0}}}},
        {"10009 on", [] { PatchMain10009(true); },
         {{0x1000E, Pristine(0x1000E, 1)}, {0x10018, Pristine(0x10018, 1)}, {0x10009, {0x15, 0x10, 0, 0, 0, 0}}}},
        {"1000E", [] { PatchMain1000E(5, 6); },
         {{0x1000E, Pristine(0x1000E, 1)}, {0x10018, Pristine(0x10018, 1)}, {0x10009, Pristine(0x10009, 6)},
          {0x1000E, {5}}, {0x10018, {6}}}},
        {"FF79 (10)", [] { PatchMainFF79(10); }, {{0xFF79, {25}}, {0x11F79, {25}}, {0x1246E, {10}}}},
        {"FF79 (40)", [] { PatchMainFF79(40); }, {{0xFF79, {40}}, {0x11F79, {40}}, {0x1246E, {40}}}},
        {"FFC8 (0, ...)", [] { PatchMainFFC8(0, 7, 8, 9); },
         {{0xFFC8, {0x01}}, {0xFFC9, {0x4A}}, {0xFFCE, {0x01}}, {0xFFCF, {0x4B}}}},
        {"FFC8 c = 0", [] { PatchMainFFC8(0x2C, 0x01, 0, 9); },
         {{0xFFC8, {0x01}}, {0xFFC9, {0x2C}}, {0xFFCE, {0x01}}, {0xFFCF, {0x2C}}}},
        {"862C main only", [] { PatchMain862C(true, true); },
         {{0x862C, {18}}, {0x11BC2, {18}}, {0x11BD0, {18}}, {0x11C84, {18}}, {0x11C91, {18}}}},
        {"CA30B (0)", [] { PatchGameSeqCA30B(0); }, {{0xCA5B0, {0x12, 0x57, 0x00}}}},
        {"CA30B (4)", [] { PatchGameSeqCA30B(4); }, {{0xCA30B, {4}}}},
        {"C9ABE restore", [] { PatchGameSeqC9ABE(0xFF, 0xFF); },
         {{0xC9ABE, Pristine(0xC9ABE, 1)}, {0xC9ADC, Pristine(0xC9ADC, 1)}}},
        {"C9ABE (0xFF, 5)", [] { PatchGameSeqC9ABE(0xFF, 5); }, {{0xC9ABE, {0xFF}}, {0xC9ADC, {5}}}},
        {"CE150 second", [] { PatchBackpackCE150(0, true); }, {{0xCE150, {9}}, {0xCE1AA, {9}}}},
        {"CE150", [] { PatchBackpackCE150(0, false); }, {{0xCE150, {9}}, {0xCE1AA, {9}}, {0xCE5AE, {9}}}},
        {"CE48B 26", [] { PatchBackpackCE48B(26, 40); }, {{0xCE495, {40}}}},
        {"CE48B other kind", [] { PatchBackpackCE48B(5, 40); }, {}},
        {"CF8D8 on", [] { PatchBackpackCF8D8(true); }, {{0xCF8D8, {0x1E, 0, 0}}}},
        {"89E47 off", [] { PatchTrap89E47(false); }, {{0x89E47, Pristine(0x89E47, 1)}}},
    };
    for (const Case& c : cases) {
        // The second call must log the same writes, so a patch may not skip bytes that already
        // match.
        for (int call = 0; call < 2; ++call) {
            game.ClearWriteLog();
            c.patch();
            EXPECT_EQ(BlockWrites(), c.expected) << c.name;
        }
    }
}

TEST(MainModuleWorkHelpers, HundredsAndRepeatedLists) {
    // 50000 is stored as -500 (0xFE0C) and 32800 as -328 (0xFEB8), the negated number of hundreds.
    // 32850 is not a whole number of hundreds and 30000 fits a signed word, so both pass
    // unchanged.
    EXPECT_EQ(EncodeHundredsU16(50000), 0xFE0C);
    EXPECT_EQ(EncodeHundredsU16(32800), 0xFEB8);
    EXPECT_EQ(EncodeHundredsU16(32850), 32850);
    EXPECT_EQ(EncodeHundredsU16(30000), 30000);
    Bytes out(10, 0xAA);
    // Four words are asked for and two given, so 6 fills the rest and the bytes behind them keep
    // 0xAA.
    StoreU16ListRepeatLast(out, {5, 6}, 4);
    EXPECT_EQ(out, (Bytes{5, 0, 6, 0, 6, 0, 6, 0, 0xAA, 0xAA}));
    Bytes small(3, 0xAA);
    // An empty list stores zeros. Three bytes hold one whole word, so the odd byte is left alone.
    StoreU16ListRepeatLast(small, {}, 4);
    EXPECT_EQ(small, (Bytes{0, 0, 0xAA}));
}

}  // namespace
