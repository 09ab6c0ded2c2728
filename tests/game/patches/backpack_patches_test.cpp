/*
 * Checks that weapon-and-shield pairs in the attached game's data can be switched off and back on
 * one at a time, and that asking for a pair's state reads the game's memory instead of a
 * remembered flag. The write cases clear the log, make one call and compare the whole list of
 * block writes, so an extra write fails as surely as a missing one. A kind without an entry must
 * cause no write and must read as off.
 */
#include "game/patches/backpack_patches.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using BackpackPatches = sim::AttachedGameTest;

// An entry is two bytes, value then key, so the entry of key 31 at index 7 starts at 0xCF7FA + 14
// = 0xCF808.
constexpr std::uint32_t kPairTable = 0xCF7FA;

TEST_F(BackpackPatches, TheProgramsCopyOfThePairTable) {
    const auto& table = GetWeaponShieldPairTable();
    EXPECT_EQ(&table, &WeaponShieldPairTable);
    EXPECT_EQ(table[0].value, 47);
    EXPECT_EQ(table[0].key, 29);
    EXPECT_EQ(table[7].value, 56);
    EXPECT_EQ(table[7].key, 31);
    EXPECT_EQ(table[10].value, 64);
    EXPECT_EQ(table[10].key, 27);
    EXPECT_EQ(table[11].value, 255);
    EXPECT_EQ(table[11].key, 255);
}

TEST_F(BackpackPatches, EntrySwitchedOffOrBack) {
    struct Case {
        std::uint16_t weaponKind;
        bool off;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {31, true, {{0xCF808, {0x60, 0x60}}}},
        {31, false, {{0xCF808, {0x38, 0x1F}}}},
        {29, true, {{kPairTable, {0x60, 0x60}}}},
        {27, false, {{kPairTable + 20, {0x40, 0x1B}}}},
        {5, true, {}},
        // The end mark is no entry: FF FF stays.
        {255, true, {}},
        {255, false, {}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        SetBackpackEntryOff(c.weaponKind, c.off);
        EXPECT_EQ(BlockWrites(), c.expected) << c.weaponKind << " " << c.off;
    }
}

TEST_F(BackpackPatches, EntryOnReadsTheLiveEntry) {
    const GameAddress entry31 = Block() + 0xCF808;
    Mem().SetU8(entry31, 56);
    EXPECT_TRUE(IsBackpackEntryOn(31));
    // Changing the value byte alone is enough to read as off; the key byte beside it is left as it
    // was.
    Mem().SetU8(entry31, 0x60);
    EXPECT_FALSE(IsBackpackEntryOn(31));
    EXPECT_TRUE(IsBackpackEntryOn(29));
    SetBackpackEntryOff(29, true);
    EXPECT_FALSE(IsBackpackEntryOn(29));
    SetBackpackEntryOff(29, false);
    EXPECT_TRUE(IsBackpackEntryOn(29));
    EXPECT_FALSE(IsBackpackEntryOn(5));
    EXPECT_FALSE(IsBackpackEntryOn(255));

    // Unreadable: counts as on (a kind without an entry stays off).
    TheGameProcessState().dataBlockAddress = GameAddress{};
    EXPECT_TRUE(IsBackpackEntryOn(31));
    OpenHandle();
    CloseHandle();
    EXPECT_TRUE(IsBackpackEntryOn(31));
    EXPECT_FALSE(IsBackpackEntryOn(5));
}

}  // namespace
