/*
 * Checks the patches that overwrite a monster's status data, make a family's levels share one
 * record, or point a family's table entry elsewhere. Expected bytes are built from the synthetic
 * status table and the pristine block, not from current memory, so rows don't depend on what
 * earlier rows wrote. The failure tests require that a refused call leaves the write log empty.
 */
#include "game/patches/monster_status_patches.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/attach/game_process_state.h"
#include "game/records/monster_index_table.h"
#include "support/attached_game.h"
#include "support/synthetic_chrdata.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Start of a table of 16-bit entries indexed by family, so family 33's entry is at `kTable` + 66.
constexpr std::uint32_t kTable = 0x4D004;
const Bytes kHack{'H', 'a', 'c', 'k', 0};

// Family 33 has four levels.
struct Family33 {
    // Must stay the first of these members: they are initialised in declaration order, and
    // `record` and `slots` read `entry`.
    const sim::SyntheticStatusEntry& entry = sim::SyntheticStatusEntryOf(33);
    int id = static_cast<int>(MonsterIdOfFamilyLevel(33, 1));
    std::uint32_t record = entry.records.at(0);
    std::uint32_t slots = entry.entry + 10;
};

class MonsterStatusPatches : public sim::AttachedGameTest {
protected:
    // The pristine slots with slots 2 to `last` pointing at level 1's record.
    static Bytes SharedSlots(std::uint32_t slots, int last) {
        // A slot holds a little-endian distance from the slot itself to the record. Slot k lies 2
        // * (k - 1) bytes after slot 1, so the same target needs a value smaller by that much: if
        // slot 1 held 0x0020, slot 2 would need 0x001E and slot 3 0x001C. `last` may not exceed 4,
        // since only eight bytes are held.
        Bytes bytes = Pristine(slots, 8);
        const auto slot1 = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
        for (int k = 2; k <= last; ++k) {
            const auto value = static_cast<std::uint16_t>(slot1 - 2 * (k - 1));
            bytes[2 * (k - 1)] = static_cast<std::uint8_t>(value);
            bytes[2 * (k - 1) + 1] = static_cast<std::uint8_t>(value >> 8);
        }
        return bytes;
    }
};

TEST_F(MonsterStatusPatches, ReplaceMonsterData) {
    const Family33 t;
    const int source = static_cast<int>(MonsterIdOfFamilyLevel(3, 1));
    const auto sourceRecord = sim::SyntheticStatusRecord(3, 1);
    const Write look{t.entry.entry, {0x34, 0x12}};
    const Write byte8{t.entry.entry + 8, {7}};
    const Write name{t.record + 52, kHack};
    struct Case {
        const char* name;
        int source;
        std::uint16_t routine;
        std::vector<Write> expected;
    };
    // The routine decides how many slots share level 1's record: 2349 gives two, 2350 three, 2351
    // four, and 100 puts the pristine slots back. A different source has its record copied first,
    // so that the routine at +18 and the name at +52 are written over the copy; with the monster
    // as its own source there is no copy.
    const Case cases[] = {
        {"other source, routine 2350", source, 2350,
         {{t.record, Bytes(sourceRecord.begin(), sourceRecord.end())}, {t.slots, SharedSlots(t.slots, 3)}, look, byte8,
          {t.record + 18, {0x2E, 0x09}}, name}},
        {"same source, routine 2351", t.id, 2351,
         {{t.slots, SharedSlots(t.slots, 4)}, look, byte8, {t.record + 18, {0x2F, 0x09}}, name}},
        {"routine 2349", t.id, 2349,
         {{t.slots, SharedSlots(t.slots, 2)}, look, byte8, {t.record + 18, {0x2D, 0x09}}, name}},
        {"another routine", t.id, 100, {{t.slots, Pristine(t.slots, 8)}, look, byte8, {t.record + 18, {100, 0}}, name}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        EXPECT_TRUE(ReplaceMonsterData(t.id, 0x1234, 7, c.routine, c.source)) << c.name;
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(MonsterStatusPatches, ShareMonsterLevel1Block) {
    const Family33 t;
    // 1 leaves the slots at their pristine values, and 5 is treated as 4 because the family has no
    // fifth slot.
    for (int levels = 1; levels <= 5; ++levels) {
        game.ClearWriteLog();
        EXPECT_TRUE(ShareMonsterLevel1Block(t.id, static_cast<std::uint16_t>(levels)));
        const std::vector<Write> expected{{t.slots, SharedSlots(t.slots, std::min(levels, 4))}, {t.record + 52, kHack}};
        EXPECT_EQ(BlockWrites(), expected) << levels;
    }
    EXPECT_EQ(Mem().Bytes(Block() + t.record + 52, 5), kHack);
}

// Families above 172 have no level record: the table's start is not theirs.
TEST_F(MonsterStatusPatches, FamilyWithoutLevelRecordsWritesNothing) {
    const int above = static_cast<int>(MonsterIdOfFamilyLevel(173, 1));
    const int id = static_cast<int>(MonsterIdOfFamilyLevel(33, 1));
    game.ClearWriteLog();
    EXPECT_FALSE(ReplaceMonsterData(above, 1, 1, 2350, id));
    EXPECT_FALSE(ReplaceMonsterData(id, 1, 1, 2350, above));
    EXPECT_FALSE(ShareMonsterLevel1Block(above, 4));
    EXPECT_FALSE(ReplaceMonsterData(0, 1, 1, 2350, id));
    EXPECT_TRUE(BlockWrites().empty());
}

TEST_F(MonsterStatusPatches, NothingWithoutTheBlocksAddress) {
    const int id = static_cast<int>(MonsterIdOfFamilyLevel(33, 1));
    TheGameProcessState().dataBlockAddress = GameAddress{};
    game.ClearWriteLog();
    EXPECT_FALSE(ReplaceMonsterData(id, 1, 1, 2350, id));
    EXPECT_FALSE(ShareMonsterLevel1Block(id, 4));
    RedirectMonsterEntry(id, 0x4D100);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(MonsterStatusPatches, RedirectMonsterEntry) {
    const int id = static_cast<int>(MonsterIdOfFamilyLevel(33, 2));
    const std::vector<Write> family0{{kTable, {0x10, 0x00}}};
    // Entries are relative to their own address: (`kTable` + 64) - (`kTable` + 66) is -2, stored
    // as FE FF. The level 2 id still selects the family's single entry.
    const std::vector<Write> family33{{kTable + 66, {0xFE, 0xFF}}};
    game.ClearWriteLog();
    RedirectMonsterEntry(0, kTable + 0x10);
    EXPECT_EQ(BlockWrites(), family0);
    game.ClearWriteLog();
    RedirectMonsterEntry(id, kTable + 64);
    EXPECT_EQ(BlockWrites(), family33);
}

}  // namespace
